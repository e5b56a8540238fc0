#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Self-rating Team
# SPDX-License-Identifier: MIT
# The real program speaks the desktop's language: the first of LANGUAGE, LC_ALL, LC_MESSAGES and
# LANG that it is translated into, or English. Its windows open at the same places in every
# language. Usage (inside tools/x-session): languages_x11.sh PATH-TO-self-rating
set -euo pipefail
program=$1
english="Evaluate yourself"
arabic="قيّم نفسك" # the Arabic catalogue's title of the start window and the pages

fail() { echo "FAIL: $*" >&2; exit 1; }

pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null || true' EXIT

# The program's managed windows as "id title" lines.
windows() { { wmctrl -lp 2>/dev/null || true; } | awk -v pid="$pid" '$3 == pid { id = $1; $1 = $2 = $3 = $4 = ""; sub(/^ +/, ""); print id, $0 }'; }

# Waits for the program's one window, other than the one given, to be active; prints its id.
# A busy machine may take many seconds to start the program: the limit is a minute.
await_window() {
    local previous=${1:-none} list id active
    for _ in $(seq 1200); do
        list=$(windows)
        if [ "$(printf '%s\n' "$list" | grep -c .)" = 1 ]; then
            id=${list%% *}
            active=$(printf '0x%08x' "$(xdotool getactivewindow 2>/dev/null || echo 0)")
            if [ "$id" != "$previous" ] && [ "$active" = "$id" ]; then
                echo "$id"
                return
            fi
        fi
        sleep 0.05
    done
    fail "expected one new active window, found: $(windows | tr '\n' ';')"
}

title_of() { windows | awk -v id="$1" '$1 == id { $1 = ""; sub(/^ /, ""); print }'; }

client_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ +Width/ { w = $NF } /^ +Height/ { h = $NF } END { print x, y, w, h }'
}

expect() { # id title geometry what
    local title geometry
    title=$(title_of "$1")
    geometry=$(client_geometry "$1")
    [ "$title" = "$2" ] || fail "$4: window titled '$title', expected '$2'"
    [ "$geometry" = "$3" ] || fail "$4: client area $geometry, expected $3"
}

# Each case: the desktop's language settings, then the title they must bring.
while IFS='|' read -r settings title; do
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG $settings "$program" &
    pid=$!
    start=$(await_window)
    expect "$start" "$title" "211 208 312 249" "$settings"
    xdotool key Return
    page=$(await_window "$start")
    expect "$page" "$title" "34 38 459 480" "$settings"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "ok: $settings: '$title' at the designed places"
done <<CASES
LANG=C|$english
LANG=en_US.UTF-8|$english
LANG=sw_TZ.UTF-8|$english
LANG=he_IL.UTF-8|$english
LANG=ar_EG.UTF-8|$arabic
LC_ALL=ar_SA.UTF-8 LANG=en_GB.UTF-8|$arabic
LC_MESSAGES=ar_MA.UTF-8 LANG=C|$arabic
LANGUAGE=sw:ar:fr LANG=en_US.UTF-8|$arabic
LANGUAGE=en_GB:ar LANG=ar_EG.UTF-8|$english
CASES
