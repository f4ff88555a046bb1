#!/bin/bash
# The program's CPU share with the locator's two continuous reads (10 ms each) and the
# air-support key lock (10 ms) running against the stand-in game, among other windows.
#
#   bench/locator-cpu.sh [BUILD_DIR] [SECONDS]      (defaults: build, 60)
#
# Needs a build configured with -DTORVANE_BUILD_BENCH=ON (for torvane-locator-driver) and
# Xvfb. Starts a private X display, the stand-in game (its view drifting) and the program's
# windows from its own registry: dingwei with both check boxes ticked and 进阶2 with its key
# lock (Check1) ticked, plus a dozen plain windows of another client. Lets them run for
# SECONDS after a short warm-up and reports the program's utime+stime from /proc/<pid>/stat
# as a share of one core. Goal: under 1%; the script fails at 3% or more, or when the
# locator did not follow the stand-in's view. When the program has no window 进阶2, it says
# so and measures without the key lock.
set -euo pipefail

build=${1:-build}
seconds=${2:-60}
warmup=3
standin=$build/tools/torvane-standin
driver=$build/bench/torvane-locator-driver
for exe in "$standin" "$driver"; do
    [[ -x $exe ]] || { echo "missing $exe (configure with -DTORVANE_BUILD_BENCH=ON and build)" >&2; exit 2; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A free display number.
n=$((200 + RANDOM % 300))
while [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1280x1024x24 -dpi 96 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [[ -S /tmp/.X11-unix/X$n ]] && break; sleep 0.05; done
export DISPLAY=":$n"

# The stand-in says "ready <pid>" once its window is up.
"$standin" </dev/null >"$work/standin.out" 2>&1 &
pids+=($!)
for _ in $(seq 200); do grep -q '^ready' "$work/standin.out" && break; sleep 0.05; done
grep -q '^ready' "$work/standin.out" || { echo "the stand-in did not start" >&2; exit 2; }

QT_QPA_PLATFORM=xcb "$driver" --locator --key-lock --other-windows 12 --quit-after $((warmup + seconds + 2)) \
    >"$work/driver.out" 2>"$work/driver.err" &
driver_pid=$!
pids+=("$driver_pid")

# utime + stime of a process, in clock ticks (fields 14 and 15, counted after the name).
cpu_ticks() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"; }
now() { date +%s.%N; }

sleep "$warmup"  # start-up and the first reads are not part of the steady state
kill -0 "$driver_pid" 2>/dev/null || { echo "the program ended early:" >&2; cat "$work/driver.err" >&2; exit 2; }
ticks0=$(cpu_ticks "$driver_pid")
t0=$(now)
sleep "$seconds"
ticks1=$(cpu_ticks "$driver_pid")
t1=$(now)
wait "$driver_pid" || true

hz=$(getconf CLK_TCK)
share=$(awk -v d=$((ticks1 - ticks0)) -v hz="$hz" -v t0="$t0" -v t1="$t1" \
    'BEGIN { printf "%.3f", 100 * d / hz / (t1 - t0) }')
cat "$work/driver.out"
echo "program CPU: ${share}% of one core over $(awk -v a="$t0" -v b="$t1" 'BEGIN{printf "%.1f", b-a}') s" \
     "($((ticks1 - ticks0)) ticks of 1/${hz} s); goal < 1%, limit < 3%"
readings=$(sed -n 's/^locator: \([0-9]*\) different X readings$/\1/p' "$work/driver.out")
[[ ${readings:-0} -ge 3 ]] || { echo "the locator did not follow the stand-in's view" >&2; exit 1; }
awk -v s="$share" 'BEGIN { exit !(s < 3) }' || { echo "over the 3% limit" >&2; exit 1; }
