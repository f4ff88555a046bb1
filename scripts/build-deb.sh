#!/usr/bin/env bash
# Builds the Debian package torvane_<version>_amd64.deb from a Linux build folder:
#   bash scripts/build-deb.sh [BUILD_DIR]
# BUILD_DIR defaults to `build`, configured as a Release build when it does not exist yet. The
# programs are built there if needed, installed into a staging folder under the prefix /usr
# (stripped), and packed with dpkg-deb; the package's dependencies come from dpkg-shlibdeps.
# The package lands in BUILD_DIR; its path is the last line printed.
set -euo pipefail
cd "$(dirname "$0")/.."
source=$PWD
build=${1:-build}

if [[ ! -f $build/CMakeCache.txt ]]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build" -j2 --target torvane torvane-cli torvane-launch torvane-access

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
arch=$(dpkg --print-architecture)
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
root=$stage/debian/torvane  # where dpkg-shlibdeps expects the package's files
DESTDIR=$root cmake --install "$build" --prefix /usr --strip >/dev/null
# Without the compiler's notes, as Debian's own packages are stripped.
strip --remove-section=.comment --remove-section=.note "$root"/usr/bin/torvane* "$root"/usr/libexec/torvane/torvane-access

# Debian's places for the documentation: compressed manual pages, the copyright and the
# changelog of a native package.
gzip -9n "$root"/usr/share/man/man1/*.1
doc=$root/usr/share/doc/torvane
install -d "$doc"
install -m 644 packaging/debian/copyright "$doc/copyright"
sed "s/@VERSION@/$version/" packaging/debian/changelog.in | gzip -9n >"$doc/changelog.gz"
install -D -m 644 packaging/debian/lintian-overrides "$root/usr/share/lintian/overrides/torvane"

# The shared libraries the programs link; the static helper links none.
install -d "$root/DEBIAN"
printf 'Source: torvane\n\nPackage: torvane\nArchitecture: any\n' >"$stage/debian/control"
shlibs=$(cd "$stage" && dpkg-shlibdeps -O -edebian/torvane/usr/bin/torvane -edebian/torvane/usr/bin/torvane-cli \
  -edebian/torvane/usr/bin/torvane-launch | sed -n 's/^shlibs:Depends=//p')

install -m 755 packaging/debian/postinst "$root/DEBIAN/postinst"
installed_size=$(du -sk --exclude=DEBIAN "$root" | cut -f1)
# Besides the libraries: Qt's X11 platform plugin, which the program loads at run time, setcap
# for the helper's capability, and the Chinese font that map pictures draw their text with.
cat >"$root/DEBIAN/control" <<END
Package: torvane
Version: $version
Architecture: $arch
Maintainer: The Torvane developers <packages@torvane.example>
Installed-Size: $installed_size
Depends: $shlibs, qt6-qpa-plugins, libcap2-bin, fonts-noto-cjk
Recommends: qt6-translations-l10n
Suggests: wine
Section: utils
Priority: optional
Homepage: https://torvane.example/
Description: trainer, map editor and settings editor for State of War
 A companion tool for the real-time strategy game State of War (base edition
 and the War Maniac edition), which runs under Wine:
  - trainer: changes and locks money, research, air supports, production
    speed and more in the running game's memory;
  - map tools: the buildings, turrets and units of mission maps, their
    per-side settings, swapping the two sides, a check of a map and a
    picture of it, also from the command line (torvane-cli);
  - settings editor: resolution, volumes and switches of the game's
    settings file.
 .
 The interface is in Simplified Chinese. The access helper is given the
 capability cap_sys_ptrace when the package is installed, so the trainer
 reaches the user's own game where the kernel's Yama setting keeps ordinary
 programs out; torvane-launch is the way that needs no capability.
END
(cd "$root" && find usr -type f -print0 | sort -z | xargs -0 md5sum >DEBIAN/md5sums)
chmod 644 "$root/DEBIAN/md5sums" "$root/DEBIAN/control"

deb=$build/torvane_${version}_${arch}.deb
dpkg-deb --root-owner-group -Zxz --build "$root" "$deb" >/dev/null
echo "$deb"
