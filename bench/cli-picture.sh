#!/bin/bash
# torvane-cli drawing a map as a PNG picture at 4 pixels a tile, as a whole process.
#
#   bench/cli-picture.sh [BUILD_DIR] [RUNS] [MAP]      (defaults: build, 15, a map made here)
#
# Needs a build configured with -DTORVANE_BUILD_BENCH=ON (for torvane-large-map); a Release
# build gives the figures that count. Without MAP it writes a map like the larger missions of
# the game (200 buildings and turrets, 8 units, tiles up to about 95 x 92) into a temporary
# folder. Then times RUNS runs of
#   torvane-cli map-picture MAP -o OUT.png --scale 4      (goal: within 300 ms; fails above)
# and, for comparison, as many at the default scale (16 pixels a tile), and prints the medians.
set -euo pipefail

build=${1:-build}
runs=${2:-15}
map=${3:-}
source "$(dirname "$0")/cli-common.sh"

if [[ -z $map ]]; then
    map=$work/mission.edt
    "$writer" "$map" --mission
fi
"$cli" map-picture "$map" -o "$work/out.png" --scale 4 >/dev/null  # warms the caches and checks it works

small_times=()
large_times=()
for ((i = 0; i < runs; i++)); do
    small_times+=("$(time_ns "$cli" map-picture "$map" -o "$work/out.png" --scale 4)")
    large_times+=("$(time_ns "$cli" map-picture "$map" -o "$work/out.png")")
done

small=$(median "${small_times[@]}")
large=$(median "${large_times[@]}")
awk -v s="$small" -v l="$large" -v n="$runs" -v m="$(basename "$map")" 'BEGIN {
    printf "map-picture of %s, median of %d runs:\n", m, n
    printf "  --scale 4                %8.1f ms (goal: within 300)\n", s / 1e6
    printf "  --scale 16 (default)     %8.1f ms\n", l / 1e6
    exit !(s <= 300e6)
}' || { echo "map-picture at scale 4 takes more than 300 ms" >&2; exit 1; }
