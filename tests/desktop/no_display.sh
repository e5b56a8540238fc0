#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Self-rating Team
# SPDX-License-Identifier: MIT
# The real program with no display to reach: started with no display set, or with DISPLAY
# naming a server that refuses the connection, it keeps the toolkit's own report, adds one plain line
# saying what is missing, and ends with status 1 rather than aborting.
# Usage: no_display.sh PATH-TO-self-rating
set -euo pipefail
source "$(dirname "$0")/checks.sh"
program=$1
expected="self-rating needs a graphical desktop session, and none could be reached."

# A display on this machine's loopback that nothing listens on (the tests' own X servers
# listen on no TCP port).
dead_display() {
    local number
    for number in $(seq 59 99); do
        if ! (exec 3<>"/dev/tcp/127.0.0.1/$((6000 + number))") 2>/dev/null; then
            echo "127.0.0.1:$number"
            return
        fi
    done
    fail "every X port from 6059 to 6099 answers here"
}

check() { # what, then the environment to start the program in
    local what=$1 status=0 errors last
    shift
    errors=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" \
        timeout 60 "$program" 2>&1 >/dev/null) || status=$?
    [ "$status" = 1 ] || fail "$what: ended with status $status, expected 1; it said: $errors"
    last=$(printf '%s\n' "$errors" | tail -n 1)
    [ "$last" = "$expected" ] || fail "$what: its last line is '$last', expected '$expected'"
    printf '%s\n' "$errors" | head -n -1 | grep -q 'could not connect to display' \
        || fail "$what: the toolkit's own report is missing above the line: $errors"
    [ "$(printf '%s\n' "$errors" | grep -c -F "$expected")" = 1 ] \
        || fail "$what: the line comes more than once: $errors"
    echo "ok: $what: the toolkit's report, then '$expected', status 1"
}

check "no display"
check "DISPLAY naming a server that refuses the connection" DISPLAY="$(dead_display)"
