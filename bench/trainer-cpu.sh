#!/bin/bash
# The trainer's CPU share with all 25 locks ticking against the stand-in game.
#
#   bench/trainer-cpu.sh [BUILD_DIR] [SECONDS]      (defaults: build, 60)
#
# Needs a build configured with -DTORVANE_BUILD_BENCH=ON (for torvane-trainer-driver) and
# Xvfb. Starts a private X display, the stand-in game and the main window with every lock
# ticked (torvane-trainer-driver --tick-all), lets them run for SECONDS after a short
# warm-up, and reports the window's utime+stime from /proc/<pid>/stat as a share of one
# core. Goal: under 0.5%; the script fails at 2% or more, or when the locks did not reach
# the stand-in.
set -euo pipefail

build=${1:-build}
seconds=${2:-60}
standin=$build/tools/torvane-standin
driver=$build/bench/torvane-trainer-driver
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
standin_pid=$!
pids+=("$standin_pid")
for _ in $(seq 200); do grep -q '^ready' "$work/standin.out" && break; sleep 0.05; done
grep -q '^ready' "$work/standin.out" || { echo "the stand-in did not start" >&2; exit 2; }

QT_QPA_PLATFORM=xcb "$driver" --tick-all >"$work/driver.out" 2>&1 &
driver_pid=$!
pids+=("$driver_pid")

# utime + stime of a process, in clock ticks (fields 14 and 15, counted after the name).
cpu_ticks() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"; }
now() { date +%s.%N; }

sleep 3  # start-up and the first watch ticks are not part of the steady state
kill -0 "$driver_pid" 2>/dev/null || { echo "the trainer ended early:" >&2; cat "$work/driver.out" >&2; exit 2; }
ticks0=$(cpu_ticks "$driver_pid")
t0=$(now)
sleep "$seconds"
ticks1=$(cpu_ticks "$driver_pid")
t1=$(now)

# The money lock must have reached the stand-in (it starts with 3000; the lock holds 88888).
money=$(dd if="/proc/$standin_pid/mem" bs=1 skip=$((0x70B18C)) count=4 2>/dev/null | od -An -tu4 | tr -d ' ')
hz=$(getconf CLK_TCK)
share=$(awk -v d=$((ticks1 - ticks0)) -v hz="$hz" -v t0="$t0" -v t1="$t1" \
    'BEGIN { printf "%.3f", 100 * d / hz / (t1 - t0) }')
echo "trainer CPU: ${share}% of one core over $(awk -v a="$t0" -v b="$t1" 'BEGIN{printf "%.1f", b-a}') s" \
     "($((ticks1 - ticks0)) ticks of 1/${hz} s); goal < 0.5%, limit < 2%"
echo "stand-in BlueMoney (base edition): $money"
[[ $money == 88888 ]] || { echo "the locks did not reach the stand-in" >&2; exit 1; }
awk -v s="$share" 'BEGIN { exit !(s < 2) }' || { echo "over the 2% limit" >&2; exit 1; }
