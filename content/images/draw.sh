#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Self-rating Team
# SPDX-License-Identifier: MIT
# Draws the program's pictures with ImageMagick: the window icons (16 and 32 pixels, 16 colours,
# transparent ground: a smiling face, a ruled sheet and the start window's red tick mark), the
# start window's emblem and banner, and larger copies for high-density screens and the desktop's
# icon theme. Run it from anywhere; it rewrites the files beside it.
set -euo pipefail
cd "$(dirname "$0")"
bold=$(fc-match -f '%{file}' 'Liberation Sans:bold')
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Hard-edged transparency: an icon of 16 colours has a one-bit mask.
mask() { convert "$1" -channel A -threshold 50% +channel "$1"; }

# smiley SIZE OUT: a yellow smiling face, drawn on a 32-pixel grid and scaled.
smiley() {
    if [ "$1" = 16 ]; then
        convert -size 16x16 xc:none +antialias -draw "
            fill #FFD400 stroke #000000 circle 7.5,7.5 7.5,0.5
            fill #000000 stroke none rectangle 5,4 6,6 rectangle 9,4 10,6
            fill none stroke #000000 line 4,9 5,10 line 5,11 10,11 line 10,10 11,9
            point 5,10 point 10,10" "$2"
        return
    fi
    local s; s=$(echo "$1 / 32" | bc -l)
    convert -size "$1x$1" xc:none -draw "scale $s,$s
        fill #FFD400 stroke #000000 stroke-width 1.6 circle 15.5,15.5 15.5,1.6
        stroke none fill #000000 ellipse 11,12 2,3.4 0,360 ellipse 20,12 2,3.4 0,360
        fill-opacity 0 stroke #000000 stroke-width 2 path 'M 9,19.25 A 7.5,7.5 0 0,0 22,19.25'" "$2"
    mask "$2"
}

# sheet SIZE OUT: a yellow sheet of paper with three black ruled lines.
sheet() {
    if [ "$1" = 16 ]; then
        convert -size 16x16 xc:none +antialias -draw "
            fill #FFE44D stroke #000000 rectangle 3,1 12,14
            line 5,5 10,5 line 5,8 10,8 line 5,11 10,11" "$2"
    else
        convert -size 32x32 xc:none +antialias -draw "
            fill #FFE44D stroke #000000 rectangle 6,2 25,29
            stroke-width 2 line 9,10 22,10 line 9,16 22,16 line 9,22 22,22" "$2"
    fi
}

# emblem SIZE OUT: a white speech balloon on a red rounded square.
emblem() {
    local s; s=$(echo "$1 / 32" | bc -l)
    convert -size "$1x$1" xc:none -draw "scale $s,$s
        fill #D01818 stroke none roundrectangle 1,1 30,30 7,7
        fill #FFFFFF ellipse 16,14 10,7 0,360 polygon 9,18 7,27 16,20
        fill #D01818 circle 11,14 11,15.6 circle 16,14 16,15.6 circle 21,14 21,15.6" "$2"
    mask "$2"
}

# tickmark SIZE OUT: a white tick on a red disc ringed in white, the start window's own icon.
tickmark() {
    if [ "$1" = 16 ]; then
        convert -size 16x16 xc:none +antialias -draw "
            fill #D01818 stroke none circle 7.5,7.5 7.5,0
            fill none stroke #FFFFFF stroke-width 2 polyline 3.5,8 6.5,11 12,4.5" "$2"
        return
    fi
    local s; s=$(echo "$1 / 32" | bc -l)
    convert -size "$1x$1" xc:none -draw "scale $s,$s
        fill #D01818 stroke none circle 16,16 16,0.5
        fill none stroke #FFFFFF stroke-width 1.5 circle 16,16 16,3.5
        stroke-width 4 stroke-linejoin round stroke-linecap round polyline 9,16.5 14,21.5 23,10.5" "$2"
    mask "$2"
}

# banner SCALE OUT: white capital lettering on a red ribbon with notched, folded-back ends.
banner() {
    local s=$1 w=$((106 * $1)) h=$((33 * $1))
    convert -size "${w}x${h}" xc:none -draw "scale $s,$s
        fill #8E0E1C polygon 0,9 16,9 16,31 0,31 6,20
        polygon 106,9 90,9 90,31 106,31 100,20
        fill #5A0812 polygon 10,26 16,26 16,31 polygon 96,26 90,26 90,31
        fill #C8142A roundrectangle 10,3 96,26 2,2
        fill #E8505E rectangle 12,5 94,6" \
        -font "$bold" -pointsize $((15 * s)) -fill white -gravity center \
        -annotate +0-$((3 * s)) "SPEAK UP" "$2"
}

smiley 32 "$tmp/s32.png"; smiley 16 "$tmp/s16.png"
convert "$tmp/s32.png" "$tmp/s16.png" -colors 16 -type PaletteAlpha smiley.ico
# The desktop's icon theme takes PNG files: the two small sizes as in the icon, and larger ones.
convert "$tmp/s16.png" -colors 16 -depth 8 -define png:exclude-chunk=date,time smiley-16.png
convert "$tmp/s32.png" -colors 16 -depth 8 -define png:exclude-chunk=date,time smiley-32.png
# A larger copy for the pages' window icon on high-density screens, in the same format, so that
# no other image reader need be loaded for it.
smiley 64 "$tmp/s64.png"
convert "$tmp/s64.png" -colors 16 -type PaletteAlpha smiley-64.ico
for size in 48 64 128 256; do
    smiley "$size" "$tmp/s$size.png"
    convert "$tmp/s$size.png" -depth 8 -define png:exclude-chunk=date,time "smiley-$size.png"
done

sheet 32 "$tmp/p32.png"; sheet 16 "$tmp/p16.png"
convert "$tmp/p32.png" "$tmp/p16.png" -colors 16 -type PaletteAlpha sheet.ico

tickmark 32 "$tmp/t32.png"; tickmark 16 "$tmp/t16.png"; tickmark 64 "$tmp/t64.png"
convert "$tmp/t32.png" "$tmp/t16.png" -colors 16 -type PaletteAlpha tickmark.ico
convert "$tmp/t64.png" -colors 16 -type PaletteAlpha tickmark-64.ico

emblem 32 "$tmp/e32.png"; emblem 16 "$tmp/e16.png"; emblem 64 "$tmp/e64.png"
convert "$tmp/e32.png" "$tmp/e16.png" -colors 16 -type PaletteAlpha emblem.ico
convert "$tmp/e64.png" -colors 16 -type PaletteAlpha emblem-64.ico

banner 1 "$tmp/b1.png"; banner 2 "$tmp/b2.png"
mask "$tmp/b1.png"; convert "$tmp/b1.png" -colors 256 banner.gif
mask "$tmp/b2.png"; convert "$tmp/b2.png" -colors 256 banner@2x.gif
