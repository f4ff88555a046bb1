#!/bin/bash
# Runs the two whole-process CPU benchmarks several times and prints each one's median.
#
#   bench/cpu-medians.sh [BUILD_DIR] [SECONDS] [RUNS]      (defaults: build, 30, 5)
set -euo pipefail

build=${1:-build}
seconds=${2:-30}
runs=${3:-5}
here=$(dirname "$0")

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

for bench in trainer locator; do
    shares=()
    for _ in $(seq "$runs"); do
        out=$(bash "$here/$bench-cpu.sh" "$build" "$seconds")
        share=$(sed -n 's/^.* CPU: \([0-9.]*\)% of one core.*$/\1/p' <<<"$out")
        echo "$bench: $share%"
        shares+=("$share")
    done
    echo "$bench median over $runs runs of ${seconds} s: $(printf '%s\n' "${shares[@]}" | median)% of one core"
done
