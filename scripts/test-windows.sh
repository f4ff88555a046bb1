#!/usr/bin/env bash
# The whole program built for Windows and tested under wine64 on Xvfb: the core tests, every
# window test (the same tests as in the Linux build, with Qt's offscreen platform) and
# torvane.exe itself beside the Windows stand-in game.
#
#   bash scripts/test-windows.sh
#
# Builds Qt for Windows first when it is not there yet (scripts/build-qt-windows.sh: about
# half an hour on two cores, once per machine). Run scripts/install-deps.sh first.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/allowed-skips.sh

qt=$(bash scripts/build-qt-windows.sh)
"$qt/bin/qt-cmake" -S . -B build-test-windows-ui -G Ninja \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" -DTORVANE_WERROR=ON
cmake --build build-test-windows-ui -j2
(cd build-test-windows-ui && xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure --no-tests=error -j2)
