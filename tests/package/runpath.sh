#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Self-rating Team
# SPDX-License-Identifier: MIT
# The loader reads an empty or relative entry of a binary's library search path (RPATH or
# RUNPATH) against the directory the program is started from, so that a library left there
# would be loaded. No built binary may carry one.
# Usage: runpath.sh BINARY...
set -euo pipefail
failed=0
for binary in "$@"; do
    paths=$(readelf -d -W "$binary" | sed -n 's/.*(R\(UN\)\{0,1\}PATH).*\[\(.*\)\]$/\2/p')
    bad=$(tr ':' '\n' <<<"$paths:" | sed '$d' | grep -v -E '^(/|\$ORIGIN(/|$))' | sort -u |
        sed 's/^$/(empty)/' | tr '\n' ' ' || true)
    if [ -n "$paths" ] && [ -n "$bad" ]; then
        echo "FAIL: $(basename "$binary") searches the current directory: [$paths]" >&2
        failed=1
    else
        echo "ok: $(basename "$binary")${paths:+ searches only $paths}"
    fi
done
exit $failed
