#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Self-rating Team
# SPDX-License-Identifier: MIT
# The real program on a real X server with a window manager: it opens on one window, a pass
# through the pages by keyboard ends on a result, Again by mouse starts over, a pass by mouse
# ends on a result, Again by keyboard starts over, and closing the open window from its title
# bar ends the program with status 0.
# Usage (inside tools/x-session): smoke_x11.sh PATH-TO-self-rating
set -euo pipefail
source "$(dirname "$0")/checks.sh"
program=$1

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

# Presses a key that opens another window and lets go of it once that window is active, as a
# finger does; prints the new window's id. A release sent while no window has the focus reaches
# no window: Wine's programs would then take the key's next press for a repeat.
press_into_new_window() { # key previous-window
    local id
    xdotool keydown "$1"
    id=$(await_window "$2") || exit 1
    xdotool keyup "$1"
    echo "$id"
}

start=$(await_window)
expect "$start" "Evaluate yourself" "$(design_client Form0)"

page1=$(press_into_new_window Return "$start") # Get started has the focus
expect "$page1" "Evaluate yourself" "$(design_client Form1)"

xdotool key space Tab # tick the one statement, then to Next
page2=$(press_into_new_window Return "$page1")
expect "$page2" "Evaluate yourself" "$(design_client Form2)"

for _ in $(seq 10); do xdotool key Tab; done # nothing ticked: through the boxes to Next
result=$(press_into_new_window Return "$page2")
expect "$result" "Your result" "$(design_client Form8)"

# Again, by mouse, at its centre.
read -r left top _ _ < <(client_geometry "$result")
read -r x y < <(design_middle Form8 Cmd2)
xdotool mousemove $((left + x)) $((top + y)) click 1
again=$(await_window "$result")
expect "$again" "Evaluate yourself" "$(design_client Form1)"

# A pass by mouse: Check1's box and Next, at their middles.
click_at() { # id FormN control
    local left top x y
    read -r left top _ _ < <(client_geometry "$1")
    read -r x y < <(design_middle "$2" "$3")
    xdotool mousemove $((left + x)) $((top + y)) click 1
}
click_at "$again" Form1 Check1
click_at "$again" Form1 Cmd1
page2=$(await_window "$again")
expect "$page2" "Evaluate yourself" "$(design_client Form2)"
click_at "$page2" Form2 Cmd1
result=$(await_window "$page2")
expect "$result" "Your result" "$(design_client Form8)"

last=$(press_into_new_window Return "$result") # Again has the focus
expect "$last" "Evaluate yourself" "$(design_client Form1)"

wmctrl -i -c "$last"
await_exit "its last window closed"
echo "ok: closing the last window ended the program with status 0"
