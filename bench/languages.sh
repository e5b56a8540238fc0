#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Self-rating Team
# SPDX-License-Identifier: MIT
# The program in each of the languages below, side by side: start-up to the start window
# painted, and a click on Get started to the first page painted. mapwatch (bench/mapwatch.cpp)
# times each program in each language in turn, in an order that rotates from run to run; the
# table gives the medians and each language's ratio to English in the same build. Another
# language is one more word in `languages`; more than one build are timed side by side.
# Usage (inside tools/x-session --no-window-manager):
#   bench/languages.sh MAPWATCH RUNS [NAME=]PROGRAM...
set -euo pipefail
languages=(en ja hi bn)

mapwatch=$1
runs=$2
shift 2
programs=()
for program in "$@"; do
    name=
    case $program in *=*) name=${program%%=*}- program=${program#*=} ;; esac
    for language in "${languages[@]}"; do
        programs+=(-- "$name$language=$program" "LANGUAGE=$language" LANG=en_US.UTF-8 LC_ALL=
            LC_MESSAGES=)
    done
done

output=$("$mapwatch" "$runs" "${programs[@]:1}")
echo "$output"
echo
echo "Medians over $runs runs, and the ratio to English in the same build:"
echo
echo "| | start-up to painted | ratio | click to painted | ratio |"
echo "|---|---|---|---|---|"
awk -F'|' '
    /^\| \| / && !names { for (i = 3; i < NF; ++i) { gsub(/ /, "", $i); name[i] = $i }; names = NF }
    /^\| start-up to painted \|/ && !started++ { for (i = 3; i < NF; ++i) start[i] = $i + 0 }
    /^\| click to painted \|/ && !clicked++ { for (i = 3; i < NF; ++i) click[i] = $i + 0 }
    END {
        for (i = 3; i < names; ++i) {
            english = name[i]; sub(/[^-]*$/, "en", english)
            for (k = 3; k < names; ++k) if (name[k] == english) e = k
            printf "| %s | %.2f ms | %.2f | %.2f ms | %.2f |\n", name[i], start[i],
                start[i] / start[e], click[i], click[i] / click[e]
        }
    }' <<<"$output"
