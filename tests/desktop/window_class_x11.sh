#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Self-rating Team
# SPDX-License-Identifier: MIT
# A desktop links a window to its menu entry by the window's class: the program's first window
# carries the class that the menu entry names as StartupWMClass.
# Usage (inside tools/x-session): window_class_x11.sh PATH-TO-self-rating CLASS
set -euo pipefail
source "$(dirname "$0")/checks.sh"
program=$1
class=$2
[ -n "$class" ] || fail "the menu entry names no window class"

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
id=$(await_window)
# WM_CLASS(STRING) = "instance", "class"
actual=$(xprop -id "$id" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\(.*\)"$/\1/p')
[ "$actual" = "$class" ] || fail "the window's class is '$actual', the menu entry names '$class'"
echo "ok: the window's class is $class, as the menu entry names it"
