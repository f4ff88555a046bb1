#!/usr/bin/env bash
# Starts the trainer from an existing build; it builds nothing itself.
#
#   bash scripts/run.sh [--with-standin] [--windows] [--build-dir DIR] [-- TRAINER-ARGS...]
#
#   --with-standin   also start the stand-in game (tools/standin) beside the trainer: a small
#                    window titled "State of War" holding the game's memory at the game's
#                    addresses and showing a few live values, so the locks can be watched at
#                    work without the game. It is stopped when the trainer exits.
#   --windows        start the Windows build (torvane.exe, and the Windows stand-in) under
#                    wine64, in a Wine prefix of its own inside the build folder whose SimSun
#                    and Microsoft YaHei come from the system's Chinese font
#   --build-dir DIR  the build folder (default: $TORVANE_BUILD_DIR, else build/ in the
#                    source tree, build-windows/ with --windows), as made by:
#                    cmake -S . -B build -G Ninja && cmake --build build
#                    (bash scripts/build-windows.sh with --windows)
#   TRAINER-ARGS     passed to the trainer (Qt options such as -platform xcb)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${TORVANE_BUILD_DIR:-}
with_standin=false
windows=false
while (($#)); do
    case $1 in
        --with-standin) with_standin=true ;;
        --windows) windows=true ;;
        --build-dir) build=${2:?--build-dir needs a folder}; shift ;;
        --build-dir=*) build=${1#*=} ;;
        -h|--help) sed -n '2,/^set -euo/{/^set -euo/d;s/^# \{0,1\}//;p}' "$0"; exit 0 ;;
        --) shift; break ;;
        *) echo "run.sh: unknown option '$1' (try --help)" >&2; exit 2 ;;
    esac
    shift
done

if $windows; then
    build=${build:-$root/build-windows}
    trainer=$build/src/app/torvane.exe
    standin=$build/tools/torvane-standin.exe
    # The programs run under wine64; "$trainer" and "$standin" below are Wine's arguments.
    wine=("$root/tests/wine/wine-run" --prefix "$build/wine-prefix")
    build_hint="bash scripts/build-windows.sh"
else
    build=${build:-$root/build}
    trainer=$build/src/app/torvane
    standin=$build/tools/torvane-standin
    wine=()
    build_hint="cmake -S . -B build -G Ninja && cmake --build build -j2"
fi
if [[ ! -f $trainer ]]; then
    echo "run.sh: no trainer at $trainer; build it first:" >&2
    echo "  $build_hint" >&2
    exit 1
fi

if ! $with_standin; then
    exec "${wine[@]}" "$trainer" "$@"
fi

if [[ ! -f $standin ]]; then
    echo "run.sh: no stand-in game at $standin; build it first ($build_hint)" >&2
    exit 1
fi

pidfile=$(mktemp)
stop_standin() {
    local pid
    pid=$(cat "$pidfile" 2>/dev/null || true)
    if [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null; then
        kill "$pid" 2>/dev/null || true
    fi
    rm -f "$pidfile"
}
trap stop_standin EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# The stand-in starts as a child of the subshell that then turns into the trainer (exec), so
# the trainer is the stand-in's parent. With Yama's ptrace_scope at 1, the default on many
# distributions, a program may write the memory of its own descendants only.
status=0
( "${wine[@]}" "$standin" </dev/null >/dev/null & echo $! >"$pidfile"; exec "${wine[@]}" "$trainer" "$@" ) || status=$?
exit "$status"
