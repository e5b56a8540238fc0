#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Self-rating Team
# SPDX-License-Identifier: MIT
# Builds the Debian package as tools/package ships it, twice, from two copies of the source tree
# at different paths with different file times, and checks that:
# - the two builds give byte-identical packages and binaries;
# - lintian finds no error and no warning in the package;
# - it installs the program (stripped, with no RUNPATH), its menu entry and AppStream
#   description (both validate), its icons from 16 to 256 pixels, the manual page, the
#   changelog and the copyright file; the debug symbols come in their own package;
# - its dependencies were computed from the binary;
# - the packaged program, started by its menu entry's command, runs a pass on a real X server,
#   its windows carry the class that links them to the menu entry, and it says plainly when
#   no display can be reached.
# Usage: package.sh SOURCE-DIR
set -euo pipefail
source "$(dirname "$0")/../desktop/checks.sh"
source=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
umask 022 # as tools/package runs it

# The working tree as it stands (committed or not), with its Git folder for the build time;
# outside a Git clone, everything but the build folder.
copy() {
    mkdir -p "$1"
    if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        (cd "$source" && git ls-files -z --cached --others --exclude-standard |
            while IFS= read -r -d '' file; do if [ -e "$file" ]; then printf '%s\0' "$file"; fi; done |
            tar --null -T - -cf -) | tar -C "$1" -xf -
        cp -a "$source/.git" "$1/"
    else
        tar -C "$source" --exclude=./build -cf - . | tar -C "$1" -xf -
    fi
}
build() {
    (cd "$1" && env -u SOURCE_DATE_EPOCH cmake --workflow --preset package >build.log 2>&1) ||
        { tail -n 30 "$1/build.log" >&2; fail "the package did not build in $1"; }
}
copy "$work/one/self-rating"
build "$work/one/self-rating"
copy "$work/another/path/src"
find "$work/another" -exec touch -h -d '2001-02-03 04:05:06' {} +
build "$work/another/path/src"

first=$work/one/self-rating
second=$work/another/path/src
for file in build/release/self-rating $(cd "$first" && ls build/package/*.deb build/package/*.ddeb); do
    cmp "$first/$file" "$second/$file" || fail "two builds give different $file"
done
echo "ok: two builds give the same bytes: $(cd "$first/build/package" && ls *.deb *.ddeb | tr '\n' ' ')"

deb=$(ls "$first"/build/package/self-rating_*.deb)
ddeb=$(ls "$first"/build/package/self-rating-dbgsym_*.ddeb)
# The package needs no lintian overrides: were one ever needed, it belongs in the package
# (usr/share/lintian/overrides/self-rating), each tag with its reason above it.
for package in "$deb" "$ddeb"; do
    lintian --pedantic --fail-on error,warning "$package" ||
        fail "lintian reports errors or warnings in $(basename "$package")"
done
echo "ok: lintian finds no error or warning in either package"

app=$(sed -n 's/^SELF_RATING_APP_ID:STRING=//p' "$first/build/release/CMakeCache.txt")
root=$work/root
dpkg-deb -x "$deb" "$root"
for file in usr/bin/self-rating usr/share/applications/$app.desktop \
    usr/share/metainfo/$app.metainfo.xml usr/share/man/man1/self-rating.1.gz \
    usr/share/doc/self-rating/changelog.gz usr/share/doc/self-rating/copyright; do
    [ -e "$root/$file" ] || fail "not in the package: $file"
done
for size in 16 32 48 64 128 256; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/$app.png
    [ -e "$icon" ] || fail "no $size-pixel icon"
    file "$icon" | grep -q "$size x $size" || fail "the $size-pixel icon is $(file -b "$icon")"
done
desktop-file-validate "$root/usr/share/applications/$app.desktop"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/$app.metainfo.xml"
echo "ok: program, menu entry, description, icons, manual page, changelog and copyright"

binary=$root/usr/bin/self-rating
dynamic=$(readelf -d "$binary")
! grep -E 'R(UN)?PATH' <<<"$dynamic" || fail "the installed program has a library search path"
build_id=$(readelf -n "$binary" | sed -n 's/^ *Build ID: //p')
[ -n "$build_id" ] || fail "the installed program has no build ID"
readelf -S "$binary" | grep '\.debug_info' >/dev/null && fail "the installed program is not stripped"
dpkg-deb -c "$ddeb" | grep "usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug" >/dev/null ||
    fail "the debug package lacks the symbols of build $build_id"
echo "ok: the program is stripped and has no RUNPATH; its symbols are in $(basename "$ddeb")"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libc6 fonts-liberation fonts-dejavu-core; do
    grep -q "$needed" <<<"$depends" || fail "the package does not depend on $needed: $depends"
done
echo "ok: $(basename "$deb") depends on $depends"
recommends=$(dpkg-deb -f "$deb" Recommends)
for wanted in qt6-translations-l10n fonts-wqy-microhei; do
    grep -q "$wanted" <<<"$recommends" || fail "the package does not recommend $wanted: $recommends"
done
echo "ok: $(basename "$deb") recommends $recommends"

desktop=$root/usr/share/applications/$app.desktop
command=$(sed -n 's/^Exec=//p' "$desktop")
[ -x "$root/usr/bin/$command" ] || fail "the menu entry runs '$command', which the package lacks"
"$source/tools/x-session" "$source/tests/desktop/smoke_x11.sh" "$root/usr/bin/$command"
"$source/tools/x-session" "$source/tests/desktop/window_class_x11.sh" "$root/usr/bin/$command" \
    "$(sed -n 's/^StartupWMClass=//p' "$desktop")"
"$source/tests/desktop/no_display.sh" "$root/usr/bin/$command"
