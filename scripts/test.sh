#!/usr/bin/env bash
# Installs what is needed, builds everything with warnings as errors and runs every test:
# the Linux build (core, windows, end to end against the stand-in game under Xvfb) and its
# Debian package (installed, checked and removed again), then the Windows build of the core,
# cross-built with mingw-w64 and run under wine64, the whole program built for Windows with its
# window tests (building Qt for Windows first on a fresh machine), and a short run of the fuzz
# targets.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

source scripts/allowed-skips.sh

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTORVANE_WERROR=ON -DTORVANE_BUILD_BENCH=ON
cmake --build build-test -j2
(cd build-test && xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure --no-tests=error -j2)

# The Debian package, made from the same build: validated, installed, checked and removed.
bash scripts/test-package.sh build-test

# The core again, built for Windows (mingw-w64) and run under wine64, the Windows backend of
# the game link against the Windows build of the stand-in game included.
cmake -S . -B build-test-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DTORVANE_BUILD_UI=OFF -DTORVANE_WERROR=ON
cmake --build build-test-windows -j2
(cd build-test-windows && xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure --no-tests=error)

# The whole program built for Windows: torvane.exe, every window test under wine64 and
# torvane.exe against the Windows stand-in. It needs Qt for Windows, built from Debian's source
# once per machine (scripts/build-qt-windows.sh, about 25 minutes on two idle cores) and kept
# in a cache folder outside the source tree; a fresh machine builds it here first.
# TORVANE_WINDOWS_GUI=0 leaves this step out, and the run then says so.
if [[ ${TORVANE_WINDOWS_GUI:-1} == 0 ]]; then
  not_run="NOT RUN: the Windows build of the whole program (torvane.exe, the window tests under
         wine64, torvane.exe against the Windows stand-in), left out by TORVANE_WINDOWS_GUI=0.
         To run it: bash scripts/test-windows.sh"
  echo "$not_run"
else
  bash scripts/test-windows.sh
fi

# The fuzz targets (clang, libFuzzer, AddressSanitizer) still build and hold a short run.
CC=clang-14 CXX=clang++-14 cmake -S . -B build-test-fuzz -G Ninja -DTORVANE_BUILD_FUZZ=ON \
  -DTORVANE_BUILD_UI=OFF -DBUILD_TESTING=OFF -DTORVANE_WERROR=ON
cmake --build build-test-fuzz -j2
for target in fuzz_map fuzz_cfg; do
  build-test-fuzz/fuzz/$target -runs=20000 -max_len=4096 -seed=1
done

# Said again at the end, where it is seen.
if [[ -n ${not_run:-} ]]; then echo; echo "$not_run"; fi
