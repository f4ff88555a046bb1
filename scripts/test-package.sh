#!/usr/bin/env bash
# Builds the Debian package from a build folder and checks it as a player's machine would get
# it (run as root; the package is installed and removed again):
#   bash scripts/test-package.sh [BUILD_DIR]      (default build-test)
# - desktop-file-validate, appstreamcli validate and lintian on what the package holds: no
#   errors (lintian's warnings that remain are explained in packaging/debian/lintian-overrides);
# - the maintainer script where setcap fails: it says so and names the launcher;
# - installed with apt: every file in its place, the helper root's with mode 0755 and
#   cap_sys_ptrace, torvane-cli --version, torvane started under Xvfb finding its skin;
# - the installed helper asked, as an ordinary user, for that user's stand-in game, and a write
#   through what it hands back;
# - purged: no file of the package left.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-test}
id=example.torvane.Torvane

fail() { echo "test-package: $*" >&2; exit 1; }

cmake --build "$build" -j2 --target torvane-installed-helper-check torvane-standin
deb=$(bash scripts/build-deb.sh "$build" | tail -n 1)
deb=$(realpath "$deb")
echo "== package: $deb"

# An earlier run or a player's own copy: the checks start from no package.
if dpkg-query -W -f='${Status}' torvane 2>/dev/null | grep -q 'installed'; then
  apt-get purge -y -q torvane >/dev/null
fi

# The validators, on the files as the package holds them.
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
echo "== desktop-file-validate"
desktop-file-validate "$unpacked/usr/share/applications/$id.desktop"
echo "(no output: no errors, no warnings)"
echo "== appstreamcli validate --no-net --pedantic"
appstreamcli validate --no-net --pedantic "$unpacked/usr/share/metainfo/$id.metainfo.xml"
echo "== lintian"
lintian_status=0
lintian_out=$(lintian --display-info --pedantic "$deb" 2>&1) || lintian_status=$?
echo "${lintian_out:-(no tags)}"
if grep -q '^E: ' <<<"$lintian_out"; then fail "lintian found errors"; fi
((lintian_status == 0)) || fail "lintian did not run (exit $lintian_status)"
if grep -q '^W: ' <<<"$lintian_out"; then fail "lintian found warnings that have no explained override"; fi

# Where setcap fails (a file system without extended attributes), the installation goes on
# and says how to reach the game without the capability.
echo "== postinst where setcap fails"
dpkg-deb -e "$deb" "$unpacked/DEBIAN"
mkdir "$unpacked/no-xattr"
printf '#!/bin/sh\necho "Failed to set capabilities on file: Operation not supported" >&2\nexit 1\n' \
  >"$unpacked/no-xattr/setcap"
chmod +x "$unpacked/no-xattr/setcap"
said=$(PATH="$unpacked/no-xattr:$PATH" sh "$unpacked/DEBIAN/postinst" configure 2>&1) || fail "postinst failed where setcap failed"
echo "$said"
grep -q 'torvane-launch wine "State of War.exe"' <<<"$said" || fail "postinst did not name the launcher when setcap failed"

echo "== installing"
DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$deb" >/dev/null
files=$(dpkg -L torvane)
for f in /usr/bin/torvane /usr/bin/torvane-cli /usr/bin/torvane-launch /usr/libexec/torvane/torvane-access \
  /usr/share/torvane/XinChunDaJie.she /usr/share/torvane/skin/BiHaiQingTian.she \
  /usr/share/torvane/skin/MoYeJinGe.she /usr/share/torvane/skin/XinChunDaJie.she \
  /usr/share/applications/$id.desktop /usr/share/metainfo/$id.metainfo.xml \
  /usr/share/icons/hicolor/scalable/apps/$id.svg \
  /usr/share/icons/hicolor/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256}/apps/$id.png \
  /usr/share/man/man1/{torvane,torvane-cli,torvane-launch}.1.gz \
  /usr/share/bash-completion/completions/torvane-cli /usr/share/doc/torvane/copyright; do
  grep -qxF "$f" <<<"$files" || fail "the package holds no $f"
  [[ -f $f ]] || fail "$f is not installed"
done
helper=/usr/libexec/torvane/torvane-access
owner_mode=$(stat -c '%U:%G %a' "$helper")
[[ $owner_mode == "root:root 755" ]] || fail "$helper is $owner_mode, not root:root 755"
capability=$(getcap "$helper")
echo "getcap: $capability"
[[ $capability == "$helper cap_sys_ptrace=ep" ]] || fail "$helper does not hold cap_sys_ptrace=ep"
version=$(torvane-cli --version)
echo "torvane-cli --version: $version"
[[ $version == "torvane-cli $(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")" ]] ||
  fail "torvane-cli --version says $version"

# The installed program, started under Xvfb: it says which skin it attached.
log=$unpacked/torvane.log
# Still running after 8 seconds (timeout ends it with 124): it started and did not crash.
status=0
QT_LOGGING_RULES="torvane.skin.info=true" xvfb-run -a -s "-screen 0 1280x1024x24" \
  timeout 8 /usr/bin/torvane >"$log" 2>&1 || status=$?
[[ $status == 124 ]] || { cat "$log"; fail "the installed torvane ended with $status before 8 seconds"; }
cat "$log"
grep -qxF "torvane.skin: 使用皮肤文件 /usr/share/torvane/XinChunDaJie.she" "$log" ||
  fail "the installed torvane did not attach its skin from /usr/share/torvane"

echo "== the installed helper, asked by an ordinary user"
xvfb-run -a -s "-screen 0 1280x1024x24" "$build/tests/package/torvane-installed-helper-check" "$helper"

echo "== purging"
DEBIAN_FRONTEND=noninteractive apt-get purge -y -q torvane >/dev/null
left=()
while read -r f; do
  [[ -e $f && ! -d $f ]] && left+=("$f")
done <<<"$files"
# Folders of the package's own (not shared with other packages) go with it as well.
for d in /usr/share/torvane /usr/libexec/torvane /usr/share/doc/torvane; do [[ -e $d ]] && left+=("$d"); done
((${#left[@]} == 0)) || fail "left after purging: ${left[*]}"
echo "package check passed: installed, checked and removed without a trace"
