#!/bin/bash
# The program's CPU share with every hotkey bound and no key pressed, against the stand-in
# game, on a display with 60 windows of another client.
#
#   bench/hotkeys-cpu.sh [BUILD_DIR] [SECONDS] [RUNS]      (defaults: build, 30, 3)
#
# Needs a build configured with -DTORVANE_BUILD_BENCH=ON (for torvane-locator-driver) and
# Xvfb. Starts a private X display and the stand-in game; then, RUNS times each, the main
# window and 进阶2 from the program's registry, with 60 plain windows of another client
# beside them: once with no hotkey (no settings file) and once with every control bound
# through a settings file. Lets each run for SECONDS after a short warm-up and reports the
# medians of the program's CPU time (all its threads, from the scheduler) as shares of one core, and
# their difference: what the bound hotkeys cost. Goal for the difference: at most 0.1%;
# the script fails at 0.5% or more, or when the hotkeys were not all bound.
set -euo pipefail

seconds=${2:-30}
runs=${3:-3}
warmup=3
source "$(dirname "$0")/cpu-share.sh"
cpu_bench_start "${1:-build}" torvane-locator-driver

# Every control the hotkeys know, each with a combination of its own.
mkdir -p "$work/bound/torvane" "$work/unbound"
{
    echo "[hotkeys]"
    for i in $(seq 1 12); do echo "Check$i=Ctrl+Shift+F$i"; done
    for i in $(seq 13 24); do echo "Check$i=Alt+Shift+F$((i - 12))"; done
    echo "Check25=Ctrl+Shift+Ins"
    echo "Option1=Ctrl+Shift+Home"
    echo "Option2=Ctrl+Shift+End"
    echo "AllLocksOff=Ctrl+Shift+Del"
    echo "进阶2.Check1=Ctrl+Shift+PgUp"
    n=1
    for b in 27 26 25 24 23 22 21 19 20 17 18 15 16; do echo "进阶2.Command$b=Ctrl+Alt+Shift+F$n"; n=$((n + 1)); done
} >"$work/bound/torvane/torvane.ini"
total=$(grep -c = "$work/bound/torvane/torvane.ini")

# One run: prints the share of one core.
measure() {
    XDG_CONFIG_HOME=$1 QT_QPA_PLATFORM=xcb "$driver" --show tyxgq --show 进阶2 $2 \
        --quit-after $((warmup + seconds + 2)) >"$work/driver.out" 2>"$work/driver.err" &
    local pid=$!
    pids+=("$pid")
    sleep "$warmup"
    kill -0 "$pid" 2>/dev/null || { echo "the program ended early:" >&2; cat "$work/driver.err" >&2; exit 2; }
    cpu_bench_focus_game >&2
    sleep 1
    local ns0 t0 ns1 t1
    ns0=$(cpu_ns "$pid"); t0=$(now)
    sleep "$seconds"
    ns1=$(cpu_ns "$pid"); t1=$(now)
    wait "$pid" || true
    cpu_share "$ns0" "$ns1" "$t0" "$t1"
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

unbound=()
bound=()
for _ in $(seq "$runs"); do
    unbound+=("$(measure "$work/unbound" "")")
    bound+=("$(measure "$work/bound" --hotkeys)")
    grep -q "^hotkeys: $total bound, keyboard watched" "$work/driver.out" ||
        { echo "the hotkeys were not all bound and watched:" >&2; cat "$work/driver.out" >&2; exit 1; }
done
u=$(printf '%s\n' "${unbound[@]}" | median)
b=$(printf '%s\n' "${bound[@]}" | median)
d=$(awk -v b="$b" -v u="$u" 'BEGIN { printf "%.3f", b - u }')
echo "no hotkeys:            ${unbound[*]} -> median ${u}% of one core"
echo "$total hotkeys bound:     ${bound[*]} -> median ${b}% of one core"
echo "cost of the hotkeys: ${d}% of one core ($runs runs of ${seconds} s each); goal <= 0.1%, limit < 0.5%"
awk -v d="$d" 'BEGIN { exit !(d < 0.5) }' || { echo "over the 0.5% limit" >&2; exit 1; }
