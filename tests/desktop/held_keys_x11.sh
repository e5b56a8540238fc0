#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Self-rating Team
# SPDX-License-Identifier: MIT
# Held keys on a real X server while the machine is busy: Enter or Space held down on a button
# for two seconds, long after the window it opens has come up, does nothing in that window,
# and Space held down on a tick box ticks it once, not on and off.
# The program, the X server and the window manager share two processors with busy loops that
# this script starts and stops: the load under which Qt reads the X server's repeats as fresh
# presses. Each case ends with keys
# whose outcome shows whether a repeat got through: the result that should follow, or the end
# of the program through Exit.
# Usage (inside tools/x-session): held_keys_x11.sh PATH-TO-self-rating [ROUNDS]
set -euo pipefail
source "$(dirname "$0")/checks.sh"
program=$1
rounds=${2:-3}

# Two of the processors this script may use; the program and the load share them.
cpus=$(python3 -c 'import os; print(",".join(map(str, sorted(os.sched_getaffinity(0))[:2])))')
load=()
pid=
stop() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    for burner in "${load[@]}"; do kill "$burner" 2>/dev/null || true; done
}
trap stop EXIT
for _ in 1 2 3 4; do
    taskset -c "$cpus" sh -c 'while :; do :; done' &
    load+=($!)
done
# The X server and the window manager that tools/x-session started, this script's siblings,
# share them too: the repeats come late and apart when the whole session is short of time.
for sibling in $(ps -o pid= --ppid "$PPID"); do
    [ "$sibling" = $$ ] || taskset -a -pc "$cpus" "$sibling" >/dev/null 2>&1 || true
done

start() {
    taskset -c "$cpus" "$program" &
    pid=$!
    window=$(await_window)
}

finish() {
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
}

# Holds a key down for two seconds, as a user who presses it out of habit, then lets go.
hold() {
    xdotool keydown "$1"
    sleep 2
    xdotool keyup "$1"
}

# Exit, from the result window with the focus on Again, must end the program with status 0.
expect_exit_from_result() { # what
    xdotool key Tab Return
    await_exit "$1, then Exit"
}

for round in $(seq "$rounds"); do
    # Space on Get started: page 1 opens with its box clear, so Next on it shows a result.
    what="round $round, Space held on Get started"
    start
    hold space
    window=$(await_window "$window")
    expect_title "$window" "Evaluate yourself" "$what"
    page1=$window
    xdotool key Tab Return
    window=$(await_window "$page1")
    expect_title "$window" "Your result" "$what, then Next with nothing ticked"
    finish
    echo "ok: $what"

    # Enter and Space on Next of page 1, nothing ticked: the result stays up; Again is not
    # pressed.
    for key in Return space; do
        what="round $round, $key held on Next of page 1 with nothing ticked"
        start
        xdotool key Return
        window=$(await_window "$window")
        xdotool key Tab
        hold "$key"
        window=$(await_window "$window")
        expect_title "$window" "Your result" "$what"
        expect_exit_from_result "$what"
        echo "ok: $what"
    done

    # Space on page 1's tick box: the box ends ticked, not ticked and cleared again by the
    # repeats, so Next leads on to page 2 rather than to a result.
    what="round $round, Space held on page 1's tick box"
    start
    xdotool key Return
    window=$(await_window "$window")
    page1=$window
    hold space
    xdotool key Tab Return
    window=$(await_window "$page1")
    expect_title "$window" "Evaluate yourself" "$what, then Next"
    finish
    echo "ok: $what"

    # Space on Next of page 1, its box ticked: page 2 opens with every box clear, so ticking
    # the other nine leads to a result, not to page 3.
    what="round $round, Space held on Next of page 1 with its box ticked"
    start
    xdotool key Return
    window=$(await_window "$window")
    xdotool key space Tab
    hold space
    window=$(await_window "$window")
    expect_title "$window" "Evaluate yourself" "$what"
    page2=$window
    xdotool key Tab
    for _ in $(seq 9); do xdotool key space Tab; done
    xdotool key Return
    window=$(await_window "$page2")
    expect_title "$window" "Your result" "$what, then nine of page 2's ten boxes ticked"
    finish
    echo "ok: $what"
done
