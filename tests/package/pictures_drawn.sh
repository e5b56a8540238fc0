#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Self-rating Team
# SPDX-License-Identifier: MIT
# Draws the pictures afresh with draw.sh in a scratch folder and compares them with those in the
# tree, pixel for pixel in every image of a file: a change to the drawing that was not run, or a
# picture edited by hand, fails. (Pixels rather than bytes, so that another build of ImageMagick
# that encodes the same picture a little differently does not fail.)
# Usage: pictures_drawn.sh PATH-TO-content/images
set -euo pipefail
images=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$images/draw.sh" "$work/"
"$work/draw.sh"
failed=0
for picture in "$work"/*; do
    name=$(basename "$picture")
    [ "$name" = draw.sh ] && continue
    if cmp -s "$picture" "$images/$name" ||
        cmp -s <(convert "$picture" -depth 8 rgba:-) <(convert "$images/$name" -depth 8 rgba:-); then
        echo "ok: $name"
    else echo "FAIL: $name differs from what draw.sh draws" >&2; failed=1; fi
done
for picture in "$images"/*.png "$images"/*.gif "$images"/*.ico; do
    [ -e "$work/$(basename "$picture")" ] || { echo "FAIL: draw.sh does not draw $(basename "$picture")" >&2; failed=1; }
done
exit $failed
