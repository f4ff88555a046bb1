#!/bin/bash
# torvane.exe's start-up time under Wine: until the splash shows and until the main window
# shows (the splash stays 3 s by design), per run and as medians.
#
#   bench/windows-startup.sh [BUILD_DIR] [RUNS]      (defaults: build-test-windows-ui, 5)
#
# BUILD_DIR is a Windows build with its tests (scripts/test-windows.sh makes one). Runs on a
# private Xvfb display with the build's own Wine prefix.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-test-windows-ui}
runs=${2:-5}
probe=$build/tests/windows/torvane-startup-probe.exe
[[ -f $probe ]] || { echo "missing $probe (build the Windows tests: bash scripts/test-windows.sh)" >&2; exit 2; }

exec xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" \
    "$root/tests/wine/wine-run" --prefix "$build/wine-prefix" "$probe" "$runs"
