# Helpers of the whole-process benchmarks of torvane-cli (sourced, after BUILD_DIR is in
# $build): the programs, a temporary folder, the clock in nanoseconds, the time one command
# takes, and the median of numbers.

cli=$build/tools/cli/torvane-cli
writer=$build/bench/torvane-large-map  # writes the maps the benchmarks work on
for exe in "$cli" "$writer"; do
    [[ -x $exe ]] || { echo "missing $exe (configure with -DTORVANE_BUILD_BENCH=ON and build)" >&2; exit 2; }
done
work=$(mktemp -d "${TMPDIR:-/var/tmp}/torvane-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

now_ns() { date +%s%N; }

# Runs the command (its output dropped) and prints how long it took in nanoseconds; fails
# when the command fails.
time_ns() {
    local t0 t1
    t0=$(now_ns)
    "$@" >/dev/null
    t1=$(now_ns)
    echo $((t1 - t0))
}

median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
