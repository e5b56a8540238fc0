#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Self-rating Team
# SPDX-License-Identifier: MIT
# The Windows build under Wine, in a private Wine prefix: the portable folder holds everything
# the program needs besides Windows itself; the Qt Test suites pass; the program from the
# unpacked zip passes the smoke test; the installer installs silently, the installed program
# passes the smoke test, and the uninstaller removes it.
# Usage (inside tools/x-session, as the Windows build's CTest entry windows_check runs it):
#   windows_check.sh BUILD-DIR INSTALLER ZIP WINDOWS-QT RUNTIME-DIR...
set -euo pipefail
build=$(realpath "$1")
installer=$(realpath "$2")
zip=$(realpath "$3")
qt=$4
shift 4
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../desktop/checks.sh"

passed=0
ok() { echo "ok: $*"; passed=$((passed + 1)); }

work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
    wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A fresh prefix, whose font replacements give the design's Windows fonts faces with their
# metrics: Liberation Sans for Arial and MS Sans Serif, DejaVu Sans for Verdana.
wine wineboot --init >/dev/null 2>&1
wineserver -w
for replacement in "Arial=Liberation Sans" "MS Sans Serif=Liberation Sans" "Verdana=DejaVu Sans"; do
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${replacement%%=*}" /t REG_SZ \
        /d "${replacement#*=}" /f >/dev/null 2>&1
done
wineserver -w
# One server for every run that follows.
wineserver -p
ok "a fresh Wine prefix"

# --- The portable folder -----------------------------------------------------------------------
mkdir -p "$WINEPREFIX/drive_c/portable"
unzip -q "$zip" -d "$WINEPREFIX/drive_c/portable"
folder=$WINEPREFIX/drive_c/portable/$(basename "$zip" .zip)
[ -f "$folder/self-rating.exe" ] || fail "the zip holds no $(basename "$zip" .zip)/self-rating.exe"

# Every DLL a file of the folder imports is in the folder or is part of Windows: a system DLL,
# or one of the API sets that Windows' loader resolves by name.
system32=$WINEPREFIX/drive_c/windows/system32
shipped=$(find "$folder" -iname '*.dll' -printf '%f\n' | tr '[:upper:]' '[:lower:]')
windows_own=$(find "$system32" -maxdepth 1 -iname '*.dll' -printf '%f\n' | tr '[:upper:]' '[:lower:]')
while IFS= read -r file; do
    while IFS= read -r dll; do
        dll=$(tr '[:upper:]' '[:lower:]' <<<"$dll")
        grep -qxF "$dll" <<<"$shipped" && continue
        grep -qxF "$dll" <<<"$windows_own" && continue
        [[ $dll == api-ms-win-* || $dll == ext-ms-win-* ]] && continue
        fail "${file#"$folder"/} needs $dll, which is neither in the folder nor part of Windows"
    done < <(x86_64-w64-mingw32-objdump -p "$file" | awk '/DLL Name:/ { print $3 }')
done < <(find "$folder" -iname '*.exe' -o -iname '*.dll')
# Qt's own texts (the level box's menu) in every language the program speaks besides English
# that Qt itself is translated into (Qt has no Hindi, for one).
catalogues=("$here"/../../translations/self-rating_*.ts)
[ -f "${catalogues[0]}" ] || fail "no catalogue found in $here/../../translations"
[ -n "$(find "$qt" -name 'qtbase_*.qm' -print -quit)" ] || fail "no catalogue of Qt's own in $qt"
for catalogue in "${catalogues[@]}"; do
    language=$(basename "$catalogue" .ts)
    language=${language#self-rating_}
    [ "$language" = en ] && continue
    [ -n "$(find "$qt" -name "qtbase_$language.qm" -print -quit)" ] || continue
    [ -f "$folder/translations/qtbase_$language.qm" ] ||
        fail "the folder lacks Qt's catalogue for $language (translations/qtbase_$language.qm)"
done
ok "the folder needs nothing but itself and Windows, and holds Qt's catalogue for each of the program's languages ($(find "$folder" -type f | wc -l) files)"

headers=$(x86_64-w64-mingw32-objdump -p "$folder/self-rating.exe")
grep -q 'Subsystem.*Windows GUI' <<<"$headers" || fail "self-rating.exe opens a console"
for type in 3 e 10; do # icon images, icon group, version information (in hexadecimal)
    grep -Eqi "Entry: ID: 0x0*$type\\b" <<<"$headers" || fail "self-rating.exe has no resource of type $type"
done
# grep reads on to the end: had it stopped at the first match, strings would die writing to a
# closed pipe, and the pipeline would fail.
strings -el "$folder/self-rating.exe" | grep -x 'Self-rating' >/dev/null || fail "self-rating.exe carries no product name"
ok "a windowed executable with its icon and version information"

# --- The Qt Test suites, on Qt's offscreen platform --------------------------------------------
# Qt's offscreen platform reads its fonts from one folder, and only files named .ttf, .otf, .pfa
# or .pfb: a face's collection goes by a .ttf name, which FreeType reads all the same. The faces
# are those the core's table of scripts to faces names (scriptfaces prints it), each weight of
# each as fontconfig finds it.
path="$(windows_path "$qt/bin")"
for directory in "$@"; do path="$path;$(windows_path "$directory")"; done
mkdir "$work/fonts"
faces=$(WINEPATH=$path "$here/wine_run.sh" "$build/scriptfaces.exe" | python3 -c '
import json, sys
text = sys.stdin.read()
table = json.loads(text[text.index("{"):])
faces = table["latin"] + [row["face"] for row in table["scripts"] if row["face"]]
print("\n".join(dict.fromkeys(faces)))') || fail "scriptfaces.exe printed no table of faces"
[ -n "$faces" ] || fail "scriptfaces named no face"
while IFS= read -r face; do
    for weight in regular bold; do
        IFS=$'\t' read -r file family < <(fc-match -f '%{file}\t%{family}\n' "$face:$weight")
        [ "${family%%,*}" = "$face" ] || fail "no face $face is installed (fontconfig gives $family)"
        name=$(basename "$file")
        [[ $name == *.ttc ]] && name=${name%.ttc}.ttf
        ln -sf "$file" "$work/fonts/$name"
    done
done <<<"$faces"
# Qt Test writes to the debugger's log rather than to a pipe unless told otherwise.
WINEPATH=$path QT_QPA_FONTDIR=$(windows_path "$work/fonts") QT_FORCE_STDERR_LOGGING=1 \
    ctest --test-dir "$build" -LE windows --output-on-failure --timeout 300 \
        -j "${CMAKE_BUILD_PARALLEL_LEVEL:-4}" \
    || fail "a Qt Test suite failed under Wine"
ok "the Qt Test suites under Wine"

# --- The program, from the zip and from the installer ------------------------------------------
smoke() { # windows-path-of-the-program
    printf '#!/bin/sh\nexec wine %q\n' "$1" >"$work/program"
    chmod +x "$work/program"
    QT_QPA_PLATFORM= "$here/../desktop/smoke_x11.sh" "$work/program" || fail "the smoke test failed on $1"
    ok "the smoke test of $1"
}
smoke 'C:\portable\'"$(basename "$zip" .zip)"'\self-rating.exe'

cp "$installer" "$WINEPREFIX/drive_c/setup.exe"
wine 'C:\setup.exe' /S
installed=$WINEPREFIX/drive_c/Program\ Files/Self-rating
[ -f "$installed/self-rating.exe" ] || fail "the installer put no self-rating.exe into Program Files"
menu=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Self-rating
[ -f "$menu/Self-rating.lnk" ] || fail "the installer made no Start-menu entry"
[ -f "$installed/Uninstall.exe" ] || fail "the installer left no uninstaller"
ok "the installer installed the program, its Start-menu entry and its uninstaller"
smoke 'C:\Program Files\Self-rating\self-rating.exe'

# The uninstaller hands over to a copy of itself and returns at once: wait until it is done.
wine 'C:\Program Files\Self-rating\Uninstall.exe' /S
for _ in $(seq 600); do
    [ -e "$installed" ] || [ -e "$menu" ] || break
    sleep 0.1
done
[ -e "$installed/self-rating.exe" ] && fail "the uninstaller left the program"
[ -e "$menu" ] && fail "the uninstaller left the Start-menu entry"
ok "the uninstaller removed the program and its Start-menu entry"
echo "windows: $passed passed, 0 failed"
