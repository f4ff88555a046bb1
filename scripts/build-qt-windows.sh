#!/usr/bin/env bash
# Builds the static Qt for the Windows build of Torvane, once per machine, from Debian's own
# source of Qt (qt6-base, the same version as the Linux build's Qt), cross-compiled with
# mingw-w64 and Debian's Qt tools (moc, rcc, uic) as the host tools.
#
#   bash scripts/build-qt-windows.sh            build it unless it is there; print its folder
#   bash scripts/build-qt-windows.sh --prefix   only print the folder it is (or would be) in
#
# The Qt goes into a cache folder outside the source tree, named after the Qt version and
# this script's own hash (with the toolchain file it uses), so a change to either builds a
# fresh Qt beside the old one:
#   ${TORVANE_CACHE_DIR:-${XDG_CACHE_HOME:-~/.cache}/torvane}/qt-<version>-mingw64-static-<hash>
# Only Core, Gui, Widgets and Test are built, with Qt's bundled zlib, PCRE2, FreeType,
# HarfBuzz, libpng and libjpeg. The build runs at the lowest CPU priority (nice 19) with
# TORVANE_QT_JOBS jobs (default: the number of cores) and takes about half an hour on two
# cores; its log is kept beside the Qt folder. Uses ccache when it is installed.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
script=$root/scripts/build-qt-windows.sh
toolchain=$root/cmake/mingw-w64-x86_64.cmake

say() { echo "build-qt-windows: $*" >&2; }

# The Linux build's Qt, whose tools build this one and whose version this one must have.
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
if [[ -z $host_version ]]; then
    say "Debian's qt6-base-dev is not installed (run scripts/install-deps.sh first)"
    exit 1
fi
qt_version=${host_version%%+*}          # 6.4.2+dfsg-10 -> 6.4.2
qt_version=${qt_version#*:}

hash=$(cat "$script" "$toolchain" | sha256sum | cut -c1-12)
cache=${TORVANE_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/torvane}
prefix=$cache/qt-$qt_version-mingw64-static-$hash

case ${1:-} in
    --prefix) echo "$prefix"; exit 0 ;;
    "") ;;
    -h|--help) sed -n '2,/^set -euo/{/^set -euo/d;s/^# \{0,1\}//;p}' "$0"; exit 0 ;;
    *) say "unknown option '$1' (try --help)"; exit 2 ;;
esac

if [[ -e $prefix/.complete ]]; then
    echo "$prefix"
    exit 0
fi

mkdir -p "$cache"
# One Qt build at a time per cache folder; a second caller waits and then finds it done. The
# work folder keeps its name from one build to the next, so ccache finds earlier results.
work=$cache/work-qt-$qt_version
exec 9>"$work.lock"
flock 9
if [[ -e $prefix/.complete ]]; then
    echo "$prefix"
    exit 0
fi

log=$prefix.log
rm -rf "$work" "$prefix"
mkdir -p "$work"
: >"$log"
say "building Qt $qt_version for Windows into $prefix (log: $log)"
started=$(date +%s)

# --- Debian's source, fetched with a private apt configuration that has deb-src lines.
# The system's own apt configuration is left as it is.
apt_dir=$work/apt
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
if [[ -f /etc/apt/sources.list.d/debian.sources ]] &&
   grep -q '^Types:.*\bdeb\b' /etc/apt/sources.list.d/debian.sources; then
    sed -e 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
        >"$apt_dir/sources.list.d/debian-src.sources"
else
    cat >"$apt_dir/sources.list.d/debian-src.sources" <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
fi
apt_opts=(-o Dir::Etc::SourceList=/dev/null
          -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
          -o "Dir::State::Lists=$apt_dir/lists"
          -o "Dir::Cache=$apt_dir/cache"
          -o APT::Sandbox::User=root)
apt-get "${apt_opts[@]}" -q update >>"$log" 2>&1 ||
    { say "apt-get update for the source lines failed; see $log"; tail -n 20 "$log" >&2; exit 1; }
(cd "$work" && apt-get "${apt_opts[@]}" -q source --only-source "qt6-base=$host_version") >>"$log" 2>&1 ||
    { say "apt-get source qt6-base=$host_version failed; see $log"; tail -n 20 "$log" >&2; exit 1; }
src=$(find "$work" -maxdepth 1 -mindepth 1 -type d -name 'qt6-base-*' | head -n 1)
[[ -n $src && -f $src/CMakeLists.txt ]] || { say "no unpacked source in $work"; exit 1; }

# --- Configure: static, Windows, only the modules the program uses.
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DQT_USE_CCACHE=ON)
    # Qt compiles with precompiled headers, which ccache caches only with these settings.
    export CCACHE_BASEDIR=$work
    export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
fi
features=(
    # Modules the program does not use.
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
    # Small code: the program is one download.
    -DFEATURE_optimize_size=ON
    # Qt's bundled third-party libraries, so nothing else is needed for mingw-w64.
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_doubleconversion=OFF
    # Debian's source leaves out the tablet header the Windows platform plugin needs for
    # tablet events; a trainer has no use for them.
    -DFEATURE_tabletevent=OFF
)
nice -n 19 cmake -S "$src" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    "${launcher[@]}" "${features[@]}" >>"$log" 2>&1 ||
    { say "configuring Qt failed; see $log"; tail -n 30 "$log" >&2; exit 1; }
say "configured after $(( $(date +%s) - started )) s; building (nice 19)"

jobs=${TORVANE_QT_JOBS:-$(nproc)}
nice -n 19 cmake --build "$work/build" -j "$jobs" >>"$log" 2>&1 ||
    { say "building Qt failed; see $log"; grep -m 5 -B 2 -A 8 'error' "$log" >&2 || tail -n 30 "$log" >&2; exit 1; }
cmake --install "$work/build" >>"$log" 2>&1 ||
    { say "installing Qt failed; see $log"; tail -n 20 "$log" >&2; exit 1; }
rm -rf "$work"
elapsed=$(( $(date +%s) - started ))
echo "Qt $qt_version ($host_version) for Windows, built in ${elapsed} s" >"$prefix/.complete"
say "done in $((elapsed / 60)) min $((elapsed % 60)) s: $(du -sh "$prefix" | cut -f1) in $prefix"
echo "$prefix"
