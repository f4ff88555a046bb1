#!/bin/bash
# torvane-cli checking a 5 MB map, as a whole process, against md5sum of the same file.
#
#   bench/cli-check.sh [BUILD_DIR] [RUNS]      (defaults: build, 15)
#
# Needs a build configured with -DTORVANE_BUILD_BENCH=ON (for torvane-large-map); a Release
# build gives the figures that count. Writes the large map of the benchmarks (244,000 records,
# 4,992,380 bytes; its 242,000 units lie off the grid and its 2,000 buildings share one tile,
# so the check reports about 244,000 warnings) into a temporary folder, then times RUNS rounds
# of each, alternating, the file in the file cache:
#   md5sum MAP                       read the file and hash it
#   torvane-cli map-check MAP        read, walk, check every record, print every finding
# and prints the medians and their ratio. Goal: the check within 3x of md5sum; the script
# fails above that.
set -euo pipefail

build=${1:-build}
runs=${2:-15}
source "$(dirname "$0")/cli-common.sh"

"$writer" "$work/large.edt"
findings=$("$cli" map-check "$work/large.edt" | wc -l)  # warms the file cache and checks it works
md5sum "$work/large.edt" >/dev/null

hash_times=()
check_times=()
for ((i = 0; i < runs; i++)); do
    hash_times+=("$(time_ns md5sum "$work/large.edt")")
    check_times+=("$(time_ns "$cli" map-check "$work/large.edt")")
done

hash=$(median "${hash_times[@]}")
check=$(median "${check_times[@]}")
size=$(stat -c %s "$work/large.edt")
awk -v h="$hash" -v c="$check" -v n="$runs" -v s="$size" -v f="$((findings - 1))" 'BEGIN {
    printf "5 MB map (%d bytes, %d findings), median of %d runs:\n", s, f, n
    printf "  md5sum                   %8.1f ms\n", h / 1e6
    printf "  torvane-cli map-check    %8.1f ms\n", c / 1e6
    printf "ratio check / md5sum: %.2f (goal: within 3)\n", c / h
    exit !(c <= 3 * h)
}' || { echo "the check takes more than 3x md5sum" >&2; exit 1; }
