#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Self-rating Team
# SPDX-License-Identifier: MIT
# Input that reaches a window after the window has closed does nothing. While the program is
# stopped, the X server queues two presses for Next (two clicks, Space twice, or Return then
# Space); once it goes on, the first opens the next window and the second, still aimed at the
# closed page, does nothing: the next window opens untouched, and every later step works.
# Usage (inside tools/x-session): late_input_x11.sh PATH-TO-self-rating
set -euo pipefail
source "$(dirname "$0")/checks.sh"
program=$1

pid=
trap '[ -z "$pid" ] || { kill -CONT "$pid"; kill "$pid"; } 2>/dev/null || true' EXIT

# Presses while the program is stopped, 150 ms apart, as they come from a user's hand.
stopped_presses() { # kind
    kill -STOP "$pid"
    case $1 in
        clicks) xdotool click 1; sleep 0.15; xdotool click 1 ;;
        space-space) xdotool key space; sleep 0.15; xdotool key space ;;
        return-space) xdotool key Return; sleep 0.15; xdotool key space ;;
    esac
    kill -CONT "$pid"
}

# Every box of the open page ticked and the focus on Next: Space and Tab for each of its boxes.
tick_all() { # boxes
    for _ in $(seq "$1"); do xdotool key space Tab; done
}

# Puts the mouse on the middle of Next of the open page.
point_at_next() { # id
    local left top x y
    read -r left top _ _ < <(client_geometry "$1")
    read -r x y < <(design_middle Form1 Cmd1)
    xdotool mousemove $((left + x)) $((top + y))
}

for kind in clicks space-space return-space; do
    # On page 1's Next: page 2 opens with every box clear, as all ten ticked lead to page 3.
    "$program" &
    pid=$!
    start=$(await_window)
    xdotool key Return
    page1=$(await_window "$start")
    tick_all 1
    point_at_next "$page1"
    stopped_presses "$kind"
    page2=$(await_window "$page1")
    kill -0 "$pid" || fail "$kind on page 1's Next ended the program"
    tick_all 10
    xdotool key Return
    page3=$(await_window "$page2")
    expect_title "$page3" "Evaluate yourself" "$kind on page 1's Next, then page 2 in full"
    echo "ok: $kind on page 1's Next opened page 2 untouched, and page 2 led on"

    # On page 7's Next: the result window opens and stays, and Again starts over.
    window=$page3
    for boxes in 11 12 8 2; do
        tick_all "$boxes"
        xdotool key Return
        window=$(await_window "$window")
    done
    tick_all 5
    point_at_next "$window"
    stopped_presses "$kind"
    result=$(await_window "$window")
    expect_title "$result" "Your result" "$kind on page 7's Next"
    xdotool key Return # Again has the focus
    again=$(await_window "$result")
    expect_title "$again" "Evaluate yourself" "Again after $kind on page 7's Next"
    wmctrl -i -c "$again"
    await_exit "$kind: the last window closed"
    echo "ok: $kind on page 7's Next opened the result window, and Again started over"
done
