#!/usr/bin/env bash
# Builds the whole program for Windows and its release archive:
#   build-windows/src/app/torvane.exe, build-windows/tools/cli/torvane-cli.exe and
#   build-windows/torvane-<version>-windows-x64.zip (torvane.exe, torvane-cli.exe, the skins
#   and a short read-me in Chinese).
#
#   bash scripts/build-windows.sh [--build-dir DIR] [CMAKE-ARGS...]
#
# Qt for Windows comes from scripts/build-qt-windows.sh, which builds it once per machine
# (about half an hour on two cores) into a cache folder outside the source tree. The project
# is configured against it with Qt's own wrapper (qt-cmake), which chain-loads the mingw-w64
# toolchain file cmake/mingw-w64-x86_64.cmake. Run scripts/install-deps.sh first.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-windows
while (($#)); do
    case $1 in
        --build-dir) build=${2:?--build-dir needs a folder}; shift ;;
        --build-dir=*) build=${1#*=} ;;
        -h|--help) sed -n '2,/^set -euo/{/^set -euo/d;s/^# \{0,1\}//;p}' "$0"; exit 0 ;;
        *) break ;;
    esac
    shift
done

qt=$(bash "$root/scripts/build-qt-windows.sh")
"$qt/bin/qt-cmake" -S "$root" -B "$build" -G Ninja \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF "$@"
cmake --build "$build" -j2
(cd "$build" && cpack -G ZIP)
ls -l "$build"/torvane-*-windows-x64.zip
