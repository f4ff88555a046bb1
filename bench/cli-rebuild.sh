#!/bin/bash
# torvane-cli rebuilding a 5 MB map, as a whole process, against copying the same file with
# cp and flushing it with sync.
#
#   bench/cli-rebuild.sh [BUILD_DIR] [RUNS]      (defaults: build, 15)
#
# Needs a build configured with -DTORVANE_BUILD_BENCH=ON (for torvane-large-map); a Release
# build gives the figures that count. Writes the large map of the benchmarks (244,000 records,
# 4,992,380 bytes) into a temporary folder, then times RUNS rounds of each, alternating:
#   cp MAP COPY && sync                    the file copied and flushed to the disk
#   torvane-cli map-rebuild MAP -o OUT     read, walk, regroup, write through a temporary file,
#                                          flushed to the disk, renamed over OUT
# and prints the medians and their ratio. Goal: the rebuild within 3x of cp + sync; the
# script fails above that.
set -euo pipefail

build=${1:-build}
runs=${2:-15}
source "$(dirname "$0")/cli-common.sh"

"$writer" "$work/large.edt"
"$cli" map-rebuild "$work/large.edt" -o "$work/out.edt" >/dev/null  # warm the file cache and check it works

copy_times=()
rebuild_times=()
for ((i = 0; i < runs; i++)); do
    sync
    t0=$(now_ns)
    cp "$work/large.edt" "$work/copy.edt" && sync
    t1=$(now_ns)
    copy_times+=($((t1 - t0)))
    rm -f "$work/copy.edt"

    sync
    t0=$(now_ns)
    "$cli" map-rebuild "$work/large.edt" -o "$work/out.edt" >/dev/null
    t1=$(now_ns)
    rebuild_times+=($((t1 - t0)))
done

copy=$(median "${copy_times[@]}")
rebuild=$(median "${rebuild_times[@]}")
size=$(stat -c %s "$work/large.edt")
awk -v c="$copy" -v r="$rebuild" -v n="$runs" -v s="$size" 'BEGIN {
    printf "5 MB map (%d bytes), median of %d runs:\n", s, n
    printf "  cp + sync                  %8.1f ms\n", c / 1e6
    printf "  torvane-cli map-rebuild    %8.1f ms\n", r / 1e6
    printf "ratio rebuild / (cp + sync): %.2f (goal: within 3)\n", r / c
    exit !(r <= 3 * c)
}' || { echo "the rebuild takes more than 3x cp + sync" >&2; exit 1; }
