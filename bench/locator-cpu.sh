#!/bin/bash
# The program's CPU share with the locator's two continuous reads (10 ms each) and the
# air-support key lock (10 ms) running against the stand-in game, among other windows.
#
#   bench/locator-cpu.sh [BUILD_DIR] [SECONDS]      (defaults: build, 60)
#
# Needs a build configured with -DTORVANE_BUILD_BENCH=ON (for torvane-locator-driver) and
# Xvfb. Starts a private X display, the stand-in game (its view drifting) and the program's
# windows from its own registry: dingwei with both check boxes ticked and 进阶2 with its key
# lock (Check1) ticked, among 60 plain windows of another client. Lets them run for
# SECONDS after a short warm-up, the game's window having the keyboard focus (see
# cpu_bench_focus_game), and reports the program's CPU time (all its threads, from the
# scheduler) as a share of one core. Goal: under 0.5%; the script fails at 3% or more, or when the
# locator did not follow the stand-in's view. When the program has no window 进阶2, it says
# so and measures without the key lock. Then it prints the machine's floor for this load
# (torvane-wakeup-floor, up to 10 s for each half): a bare thread waking every 10 ms, and the
# same thread making the key lock's write on each wakeup. TORVANE_BENCH_LOCATOR=base ticks
# only the base edition's read, TORVANE_BENCH_KEY_LOCK=off leaves the key lock out.
set -euo pipefail

seconds=${2:-60}
warmup=3
source "$(dirname "$0")/cpu-share.sh"
cpu_bench_start "${1:-build}" torvane-locator-driver
floor=${1:-build}/bench/torvane-wakeup-floor
floor_seconds=$(( seconds < 10 ? seconds : 10 ))
[[ -x $floor ]] || { echo "missing $floor" >&2; exit 2; }

load=(--locator --key-lock)
[[ ${TORVANE_BENCH_LOCATOR:-both} == base ]] && load[0]=--locator-base
[[ ${TORVANE_BENCH_KEY_LOCK:-on} == off ]] && unset 'load[1]'
echo "load: ${load[*]}"
QT_QPA_PLATFORM=xcb "$driver" "${load[@]}" --quit-after $((warmup + seconds + 2)) \
    >"$work/driver.out" 2>"$work/driver.err" &
driver_pid=$!
pids+=("$driver_pid")

sleep "$warmup"  # start-up and the first reads are not part of the steady state
kill -0 "$driver_pid" 2>/dev/null || { echo "the program ended early:" >&2; cat "$work/driver.err" >&2; exit 2; }
cpu_bench_focus_game
sleep 1
ns0=$(cpu_ns "$driver_pid")
t0=$(now)
sleep "$seconds"
ns1=$(cpu_ns "$driver_pid")
t1=$(now)
wait "$driver_pid" || true

share=$(cpu_share "$ns0" "$ns1" "$t0" "$t1")
cat "$work/driver.out"
echo "program CPU: ${share}% of one core over $(awk -v a="$t0" -v b="$t1" 'BEGIN{printf "%.1f", b-a}') s" \
     "($(cpu_ms "$ns0" "$ns1") ms of CPU); goal < 0.5%, limit < 3%"
# The same machine's least cost of a 10 ms wakeup and of the key lock's write, for comparison.
"$floor" "$standin_pid" "$floor_seconds" || echo "the floor could not be measured" >&2
readings=$(sed -n 's/^locator: \([0-9]*\) different X readings$/\1/p' "$work/driver.out")
[[ ${readings:-0} -ge 3 ]] || { echo "the locator did not follow the stand-in's view" >&2; exit 1; }
awk -v s="$share" 'BEGIN { exit !(s < 3) }' || { echo "over the 3% limit" >&2; exit 1; }
