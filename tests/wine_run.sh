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
windows_path() { local path; path=$(realpath "$1"); echo "Z:${path//\//\\}"; }
line=
while IFS='=' read -r name value; do
    line+="set $name=$value& "
done < <(env | grep '^QT_[A-Za-z0-9_]*=' || true)
line+=$(windows_path "$1")
shift
for argument in "$@"; do line+=" $argument"; done
output=$(mktemp)
trap 'rm -f "$output"' EXIT
status=0
wine cmd /c "$line" >"$output" 2>&1 </dev/null || status=$?
cat "$output"
exit "$status"
