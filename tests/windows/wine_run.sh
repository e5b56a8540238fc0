#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Self-rating Team
# SPDX-License-Identifier: MIT
# Runs a Windows program under Wine with the whole environment. Wine hands a Windows program
# every variable but those whose names begin with QT_, so these are set by cmd in the Windows
# process's own environment first. Wine passes quotes on to cmd escaped, so the program's path,
# its arguments and the values hold no spaces or quotes. The program's exit status is this
# script's. Wine starts its own services from the first program that needs them, and they inherit
# that program's output; so the program writes to a file, shown once it has ended, and no service
# holds the caller's pipe open.
# Usage: wine_run.sh PROGRAM.exe [ARG...]
set -euo pipefail
source "$(dirname "$0")/../desktop/checks.sh"
line=
while IFS='=' read -r name value; do
    line+="set $name=$value& "
done < <(env | grep '^QT_[A-Za-z0-9_]*=' || true)
line+=$(windows_path "$1")
shift
for argument in "$@"; do line+=" $argument"; done
output=$(mktemp)
trap 'rm -f "$output"' EXIT
# Under load, Wine's cmd now and then fails to start the program at all, and says only that it
# cannot recognise it, or nothing: the program never ran (every program run here writes a line
# as it starts), so it is started again, a few times at most.
for attempt in 1 2 3 4 5; do
    status=0
    wine cmd /c "$line" >"$output" 2>&1 </dev/null || status=$?
    [ "$status" -ne 0 ] && { [ ! -s "$output" ] || { [ "$(grep -c . "$output")" = 1 ] \
        && grep -q "^Can't recognize '.*' as an internal or external command" "$output"; }; } \
        || break
    echo "wine_run.sh: Wine could not start the program (try $attempt of 5): $(cat "$output")" >&2
    sleep 1
done
cat "$output"
exit "$status"
