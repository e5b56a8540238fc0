# SPDX-FileCopyrightText: 2026 The Self-rating Team
# SPDX-License-Identifier: MIT
# What the checks of the real program on an X server share, read with `source`: finding the
# program's windows (those of the process in $pid), waiting for the next one or for the program
# to end, and reading a window's title and client area.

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
