#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Self-rating Team
# SPDX-License-Identifier: MIT
# Installs the build into a scratch folder and builds the Debian package from it, then checks
# what they hold: the menu entry and the software-centre description validate, the icon is in
# the desktop's theme, the package's dependencies were computed from the binary, and the
# packaged program, started by its menu entry's command, runs a pass on a real X server and
# says plainly when no display can be reached.
# Usage: package_check.sh BUILD-DIR SOURCE-DIR
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
app=org.example.SelfRating

cmake --install "$build" --prefix "$work/tree/usr" >/dev/null
for file in usr/bin/self-rating usr/share/applications/$app.desktop \
    usr/share/metainfo/$app.metainfo.xml; do
    [ -e "$work/tree/$file" ] || fail "not installed: $file"
done
for size in 16 32 64 128 256; do
    icon=$work/tree/usr/share/icons/hicolor/${size}x${size}/apps/$app.png
    [ -e "$icon" ] || fail "no $size-pixel icon"
    file "$icon" | grep -q "$size x $size" || fail "the $size-pixel icon is $(file -b "$icon")"
done
desktop-file-validate "$work/tree/usr/share/applications/$app.desktop"
appstreamcli validate --no-net --pedantic "$work/tree/usr/share/metainfo/$app.metainfo.xml"
echo "ok: installed tree, menu entry and description"

(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libc6 fonts-liberation fonts-dejavu-core; do
    grep -q "$needed" <<<"$depends" || fail "the package does not depend on $needed: $depends"
done
echo "ok: $(basename "$deb") depends on $depends"

dpkg-deb -x "$deb" "$work/root"
command=$(sed -n 's/^Exec=//p' "$work/root/usr/share/applications/$app.desktop")
[ -x "$work/root/usr/bin/$command" ] || fail "the menu entry runs '$command', which the package lacks"
"$source/tools/x-session" "$source/tests/smoke_x11.sh" "$work/root/usr/bin/$command"
"$source/tests/no_display_check.sh" "$work/root/usr/bin/$command"
