# Shared by the whole-process CPU benchmarks (sourced, not run): a private X display with
# other windows on it, the stand-in game, and a process's CPU time.
#
#   cpu_bench_start BUILD_DIR DRIVER_NAME   checks the programs, starts Xvfb, 60 plain windows
#                                            of another client (TORVANE_BENCH_OTHER_WINDOWS to
#                                            change the number) and the stand-in; sets work,
#                                            standin, standin_pid, driver, pids
#   cpu_bench_focus_game                     gives the stand-in's window the keyboard focus
#   cpu_ns PID                               the CPU time of the process's threads, in ns
#   cpu_share NS_BEFORE NS_AFTER T0 T1       that time as a percentage of one core
#   now                                      seconds since the epoch, with a fraction

cpu_bench_start() {
    standin=$1/tools/torvane-standin
    driver=$1/bench/$2
    local others=$1/bench/torvane-other-windows
    for exe in "$standin" "$driver" "$others"; do
        [[ -x $exe ]] || { echo "missing $exe (configure with -DTORVANE_BUILD_BENCH=ON and build)" >&2; exit 2; }
    done

    work=$(mktemp -d)
    pids=()
    trap cpu_bench_cleanup EXIT

    # A free display number.
    local n=$((200 + RANDOM % 300))
    while [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]]; do n=$((n + 1)); done
    Xvfb ":$n" -screen 0 1280x1024x24 -dpi 96 -nolisten tcp >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do [[ -S /tmp/.X11-unix/X$n ]] && break; sleep 0.05; done
    export DISPLAY=":$n"

    # The game is looked for among the windows of a desktop, not alone on the display.
    "$others" "${TORVANE_BENCH_OTHER_WINDOWS:-60}" >"$work/others.out" 2>&1 &
    pids+=($!)
    for _ in $(seq 200); do grep -q '^ready' "$work/others.out" && break; sleep 0.05; done
    grep -q '^ready' "$work/others.out" || { echo "the other windows did not open" >&2; exit 2; }

    # The stand-in says "ready <pid>" once its window is up.
    "$standin" </dev/null >"$work/standin.out" 2>&1 &
    standin_pid=$!
    pids+=("$standin_pid")
    for _ in $(seq 200); do grep -q '^ready' "$work/standin.out" && break; sleep 0.05; done
    grep -q '^ready' "$work/standin.out" || { echo "the stand-in did not start" >&2; exit 2; }
}

# While the program's ticks run, the player plays: the game's window has the keyboard focus and
# the program's windows are in the background, where no text cursor blinks. Called once the
# program's windows are up (they take the focus when they open on a display without a window
# manager). TORVANE_BENCH_FOCUS=program leaves the focus with the program's window instead.
cpu_bench_focus_game() {
    if [[ ${TORVANE_BENCH_FOCUS:-game} == program ]]; then
        echo "focus: $(xdotool getwindowfocus getwindowname 2>/dev/null) (the program's)"
        return
    fi
    local window
    window=$(xdotool search --pid "$standin_pid" 2>/dev/null | head -1)
    [[ -n $window ]] || { echo "the stand-in's window was not found" >&2; exit 2; }
    xdotool windowfocus --sync "$window"
    echo "focus: $(xdotool getwindowfocus getwindowname 2>/dev/null) (the game's)"
}

cpu_bench_cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}

# The scheduler's own count of time on a CPU (first field of each thread's schedstat), to the
# nanosecond: utime and stime in /proc/<pid>/stat come in whole clock ticks (10 ms), too coarse
# for a share of 0.1% over a minute. The program's threads live as long as it does, so the
# sum over the threads there are at both readings is the process's time between them.
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ s += $1 } END { printf "%d", s }'; }
now() { date +%s.%N; }
cpu_share() {
    awk -v d=$(($2 - $1)) -v t0="$3" -v t1="$4" 'BEGIN { printf "%.3f", 100 * d / 1e9 / (t1 - t0) }'
}
# NS_BEFORE NS_AFTER: the difference in milliseconds, for the reports.
cpu_ms() { awk -v d=$(($2 - $1)) 'BEGIN { printf "%.1f", d / 1e6 }'; }
