#!/usr/bin/env bash
# Installs what building, running and testing Torvane need on Debian 12 (run as root).
# Does nothing when everything is there already.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev libx11-dev libxres-dev libxi-dev xdotool qt6-translations-l10n qt6-l10n-tools
  googletest libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  # PNG writing and text drawing of map pictures (header only, also for the Windows build)
  libstb-dev
  xvfb xauth fonts-noto-cjk libcap2-bin locales
  mingw-w64 g++-mingw-w64-x86-64 wine wine64
  # Qt for Windows from Debian's source (scripts/build-qt-windows.sh); fonts for Wine
  dpkg-dev xz-utils perl fontconfig
  clang libclang-rt-14-dev
  # the Debian package and its checks (scripts/build-deb.sh, scripts/test-package.sh)
  desktop-file-utils appstream lintian bash-completion
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# A locale that writes decimals with a comma, for the test that numbers typed are read the
# same under every locale.
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8'; then
  echo "generating the locale de_DE.UTF-8"
  localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
