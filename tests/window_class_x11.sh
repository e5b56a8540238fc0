#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Self-rating Team
# SPDX-License-Identifier: MIT
# A desktop links a window to its menu entry by the window's class: the program's first window
# carries the class that the menu entry names as StartupWMClass.
# Usage (inside tools/x-session): window_class_x11.sh PATH-TO-self-rating CLASS
set -euo pipefail
program=$1
class=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -n "$class" ] || fail "the menu entry names no window class"

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
# A busy machine may take many seconds to start the program: the limit is two minutes, and the
# wait ends as soon as the window is there.
id=
until [ -n "$id" ] || [ "$SECONDS" -ge 120 ]; do
    sleep 0.05
    id=$({ wmctrl -lp 2>/dev/null || true; } | awk -v pid="$pid" '$3 == pid { print $1; exit }')
done
[ -n "$id" ] || fail "the program opened no window within two minutes"
# WM_CLASS(STRING) = "instance", "class"
actual=$(xprop -id "$id" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\(.*\)"$/\1/p')
[ "$actual" = "$class" ] || fail "the window's class is '$actual', the menu entry names '$class'"
echo "ok: the window's class is $class, as the menu entry names it"
