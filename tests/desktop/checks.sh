# SPDX-FileCopyrightText: 2026 The Self-rating Team
# SPDX-License-Identifier: MIT
# What the shell checks of tests/ share, read with `source`: failing and passing a check, finding
# the real program's windows on an X server (those of the process in $pid), waiting for the next
# one or for the program to end, reading and checking a window's title and client area, and
# naming a file as a program under Wine sees it; the windows' designs from the tests' record.

fail() { echo "FAIL: $*" >&2; exit 1; }

# The program's managed windows as "id title" lines.
windows() { { wmctrl -lp 2>/dev/null || true; } | awk -v pid="$pid" '$3 == pid { id = $1; $1 = $2 = $3 = $4 = ""; sub(/^ +/, ""); print id, $0 }'; }

# A user looks at a window that has just opened before typing into it: keys that come within the
# double-click interval (400 ms on an X server without settings) after the press that opened it
# count for the window before, and do nothing in it. Every wait for a new window ends past that.
settle() { sleep 0.5; }

# Waits until the program shows exactly one window, other than the one given, that is active;
# prints its id once keys reach it (see settle). A busy machine may take many seconds: the limit
# is a minute, and the wait ends as soon as the window is there.
await_window() {
    local previous=${1:-none} list id active
    for _ in $(seq 1200); do
        list=$(windows)
        if [ "$(printf '%s\n' "$list" | grep -c .)" = 1 ]; then
            id=${list%% *}
            active=$(printf '0x%08x' "$(xdotool getactivewindow 2>/dev/null || echo 0)")
            if [ "$id" != "$previous" ] && [ "$active" = "$id" ]; then
                settle
                echo "$id"
                return
            fi
        fi
        sleep 0.05
    done
    fail "expected one new active window, found: $(windows | tr '\n' ';') ($(program_state))"
}

# Whether the program is still there, for a failure's message.
program_state() {
    local state
    state=$(ps -o stat= -p "$pid" 2>/dev/null || true)
    case $state in
        '' | Z*) echo "the program has ended" ;;
        *) echo "the program is still running" ;;
    esac
}

# Waits for the program to end, a minute at most, and for its status to be 0.
await_exit() { # what
    for _ in $(seq 1200); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$pid" 2>/dev/null && fail "$1: the program is still running"
    local status=0
    wait "$pid" || status=$?
    pid=
    [ "$status" = 0 ] || fail "$1: the program ended with status $status"
}

title_of() { windows | awk -v id="$1" '$1 == id { $1 = ""; sub(/^ /, ""); print }'; }

# The client area's place and size, as "left top width height".
client_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ +Width/ { w = $NF } /^ +Height/ { h = $NF } END { print x, y, w, h }'
}

# Fails unless the window has the title. what: the case, for the failure's message.
expect_title() { # id title what
    local title
    title=$(title_of "$1")
    [ "$title" = "$2" ] || fail "$3: window $1 is titled '$title', expected '$2'"
}

# Fails unless the window has the title and its client area that place and size.
expect() { # id title "left top width height" [what]
    local what=${4:-"window '$2'"} geometry
    expect_title "$1" "$2" "$what"
    geometry=$(client_geometry "$1")
    [ "$geometry" = "$3" ] || fail "$what: client area $geometry, expected $3"
    echo "ok: ${4:+$4: }$2 at $geometry"
}

# A file of this machine as a program under Wine names it: on drive Z, which Wine maps to /.
windows_path() { local path; path=$(realpath "$1"); echo "Z:${path//\//\\}"; }

# From the tests' record of the design (tests/design.json), in logical pixels: a window's client
# area as "left top width height", and the middle of a control within it as "x y" (Form1 to
# Form7's tick box CheckN by its row).
design_client() { # FormN
    design_read "$1" - 'print(*(round(v / per) for v in window["client"]))'
}
design_middle() { # FormN control
    design_read "$1" "$2" 'x, y, w, h = place; print(round((x + w / 2) / per), round((y + h / 2) / per))'
}
design_read() { # FormN control python
    python3 - "$(dirname "${BASH_SOURCE[0]}")/../design.json" "$1" "$2" "$3" <<'PYTHON'
import json, re, sys
design = json.load(open(sys.argv[1], encoding="utf-8"))
per = design["twipsPerPixel"]
window = design["windows"][int(sys.argv[2][4:])]
name = sys.argv[3]
places = {c["name"]: c["place"] for c in window["controls"]}
box = design["statementRow"]["tickBox"]
for row, (top, _, _) in enumerate(window.get("rows", []), start=1):
    places["Check%d" % row] = [box["left"], top, box["width"], box["height"]]
place = places.get(name)
exec(sys.argv[4])
PYTHON
}
