#!/bin/bash
# The trainer's CPU share with all 25 locks ticking against the stand-in game.
#
#   bench/trainer-cpu.sh [BUILD_DIR] [SECONDS]      (defaults: build, 60)
#
# Needs a build configured with -DTORVANE_BUILD_BENCH=ON (for torvane-trainer-driver) and
# Xvfb. Starts a private X display, the stand-in game and the main window with every lock
# ticked (torvane-trainer-driver --tick-all), lets them run for SECONDS after a short
# warm-up, the game's window having the keyboard focus (see cpu_bench_focus_game), and
# reports the window's CPU time (all its threads, from the scheduler) as a share of one core,
# on a display with 60 other windows. Goal: under 0.1%; the script fails at 2% or
# more, or when the locks did not reach the stand-in.
set -euo pipefail

seconds=${2:-60}
source "$(dirname "$0")/cpu-share.sh"
cpu_bench_start "${1:-build}" torvane-trainer-driver

QT_QPA_PLATFORM=xcb "$driver" --tick-all >"$work/driver.out" 2>&1 &
driver_pid=$!
pids+=("$driver_pid")

sleep 3  # start-up and the first watch ticks are not part of the steady state
kill -0 "$driver_pid" 2>/dev/null || { echo "the trainer ended early:" >&2; cat "$work/driver.out" >&2; exit 2; }
cpu_bench_focus_game
sleep 1
ns0=$(cpu_ns "$driver_pid")
t0=$(now)
sleep "$seconds"
ns1=$(cpu_ns "$driver_pid")
t1=$(now)

# The money lock must have reached the stand-in (it starts with 3000; the lock holds 88888).
money=$(dd if="/proc/$standin_pid/mem" bs=1 skip=$((0x70B18C)) count=4 2>/dev/null | od -An -tu4 | tr -d ' ')
share=$(cpu_share "$ns0" "$ns1" "$t0" "$t1")
echo "trainer CPU: ${share}% of one core over $(awk -v a="$t0" -v b="$t1" 'BEGIN{printf "%.1f", b-a}') s" \
     "($(cpu_ms "$ns0" "$ns1") ms of CPU); goal < 0.1%, limit < 2%"
echo "stand-in BlueMoney (base edition): $money"
[[ $money == 88888 ]] || { echo "the locks did not reach the stand-in" >&2; exit 1; }
awk -v s="$share" 'BEGIN { exit !(s < 2) }' || { echo "over the 2% limit" >&2; exit 1; }
