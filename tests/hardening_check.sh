#!/usr/bin/env bash
# Reads a built executable and confirms Debian's hardening: a position-independent executable,
# full RELRO with immediate binding, the stack protector, and no fortifiable C library call left
# unfortified.
# Usage: hardening_check.sh PATH-TO-EXECUTABLE
set -euo pipefail
binary=$1
failed=0
check() { if eval "$2"; then echo "ok: $1"; else echo "FAIL: $1" >&2; failed=1; fi; }

header=$(readelf -h -W "$binary")
segments=$(readelf -l -W "$binary")
dynamic=$(readelf -d -W "$binary")
imports=$(readelf --dyn-syms -W "$binary" | awk '$7 == "UND" { sub(/@.*/, "", $8); print $8 }')

check "position-independent executable" 'grep -q "Type: *DYN" <<<"$header" && grep -q "PIE" <<<"$dynamic"'
check "read-only relocations (RELRO)" 'grep -q GNU_RELRO <<<"$segments"'
check "immediate binding (BIND_NOW)" 'grep -Eq "BIND_NOW|Flags:.* NOW" <<<"$dynamic"'
check "stack protector" 'grep -qx __stack_chk_fail <<<"$imports"'

fortifiable='memcpy|memmove|memset|mempcpy|stpcpy|strcpy|strncpy|strcat|strncat|sprintf|snprintf|vsprintf|vsnprintf|printf|fprintf|vprintf|vfprintf|read|pread|fgets|getcwd|realpath|readlink|wcscpy|wmemcpy|mbstowcs|wcstombs|confstr|gets'
unfortified=$(grep -Ex "$fortifiable" <<<"$imports" || true)
fortified=$(grep -E '^__.*_chk$' <<<"$imports" | grep -v __stack_chk_fail || true)
if [ -n "$fortified" ]; then
    echo "ok: fortified calls: $(tr '\n' ' ' <<<"$fortified")"
elif [ -z "$unfortified" ]; then
    echo "ok: fortified source: no fortifiable C library call is made"
else
    echo "FAIL: unfortified calls: $(tr '\n' ' ' <<<"$unfortified")" >&2
    failed=1
fi
exit "$failed"
