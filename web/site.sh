#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Self-rating Team
# SPDX-License-Identifier: MIT
# The static site around the program that CMake has built (web/web.cmake): the fonts cut down
# to the characters the program shows, the pages, the pictures, the service worker with the list
# of every file, and the zip of it all, the same bytes from the same tree.
# Usage: site.sh SOURCE_DIR VERSION PROGRAM_DIR BUILD_DIR ZIP
set -euo pipefail
root=$1 version=$2 program=$3 out=$4 zip=$5
site=$out/site
: "${SOURCE_DATE_EPOCH:?the build time}"

rm -rf "$site"
mkdir -p "$site/fonts" "$site/images"
cp "$program/self-rating.js" "$program/self-rating.wasm" "$site/"

# The fonts, cut down to the characters of Latin-1 and Latin Extended-A (Polish), Greek,
# Cyrillic (Russian), Hebrew, punctuation and Arabic (Persian's letters too), as WOFF2.
unicodes="U+0020-007E,U+00A0-017F,U+0370-03FF,U+0400-045F,U+0490-0491,U+2000-206F,U+20AC,U+0590-05FF,U+0600-06FF,U+FB50-FDFF,U+FE70-FEFF"
for face in /usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf \
    /usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf \
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf \
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf; do
    name=$(basename "$face" .ttf)
    pyftsubset "$face" --unicodes="$unicodes" --layout-features='*' \
        --output-file="$out/$name.ttf" 2>/dev/null
    woff2_compress "$out/$name.ttf" >/dev/null 2>&1
    mv "$out/$name.woff2" "$site/fonts/"
done
# For each language whose texts need a face of their own (Chinese characters, kana and Hangul
# from WenQuanYi Micro Hei, Devanagari from Noto Sans Devanagari; web/catalogues.py says which in
# cuts/), that face cut down to the characters of the language's texts, into fonts/LANGUAGE/: a
# page in that language fetches its own alone, and the service worker keeps it once fetched.
for cut in "$out"/cuts/*.face; do
    [ -e "$cut" ] || continue
    language=$(basename "$cut" .face)
    while IFS=$'\t' read -r file number keep path; do
        mkdir -p "$(dirname "$site/$path")"
        name=$(basename "$path" .woff2)
        pyftsubset "$file" --font-number="$number" --text-file="$out/cuts/$language.txt" \
            --unicodes="$keep" --layout-features='*' --output-file="$out/$language-$name.ttf" \
            2>/dev/null
        woff2_compress "$out/$language-$name.ttf" >/dev/null 2>&1
        mv "$out/$language-$name.woff2" "$site/$path"
    done < "$cut"
done
cp /usr/share/doc/fonts-liberation/copyright "$site/fonts/Liberation-LICENSE.txt"
cp /usr/share/doc/fonts-dejavu-core/copyright "$site/fonts/DejaVu-LICENSE.txt"
cp /usr/share/doc/fonts-wqy-microhei/copyright "$site/fonts/WenQuanYi-LICENSE.txt"
cp /usr/share/doc/fonts-noto-core/copyright "$site/fonts/Noto-LICENSE.txt"

cp "$root"/web/style.css "$root"/web/loader.js "$root"/web/manifest.webmanifest "$site/"
# Each translated language's texts, a file of its own that a page in that language alone fetches
# (web/catalogues.py); and for the page's first script, which fetches them and the language's own
# faces from its first moment, the core's language rule as a table of browser language tags
# (web/languagetable.cpp) with each catalogue's faces.
cp -r "$out/catalogues" "$site/"
# shellcheck disable=SC2046
"${NODE:-node}" "$out/languagetable.js" $(python3 "$root/translations/catalogues.py" languages) \
    >"$out/languages.json"
python3 - "$root/web/start.js" "$out/languages.json" "$out/cuts/faces.json" "$site/start.js" <<'PY'
import json, pathlib, sys
script, tags, faces, out = (pathlib.Path(name) for name in sys.argv[1:])
table = {"tags": json.loads(tags.read_text()), "faces": json.loads(faces.read_text())}
text = script.read_text()
assert "/* @LANGUAGES@ */ {}" in text, f"{script} has no @LANGUAGES@"
out.write_text(text.replace("/* @LANGUAGES@ */ {}", json.dumps(table, separators=(",", ":"), sort_keys=True)))
PY
# The start window in the page as the program just built makes it, its places in start.css; and
# in every other language, with that language's texts (catalogues/LANGUAGE.json).
"${NODE:-node}" "$root/web/startwindow.mjs" "$program" "$root/web/index.html" "$root/web/start.css" \
    "$root/web/style.css" "$site/index.html" "$site/start.css" "$site/catalogues"
# The faces every page carries serve the characters they were cut to.
sed -i "s/@SHARED_RANGE@/$unicodes/" "$site/start.css"
cp "$root"/content/images/*.ico "$root"/content/images/*.gif "$root"/content/images/smiley-*.png \
    "$site/images/"
# The windows' icons one size to a file, for the frames' title bars.
python3 "$root"/web/icons.py "$site/images" "$root"/content/images/smiley.ico \
    "$root"/content/images/sheet.ico "$root"/content/images/tickmark.ico
# The service worker keeps every file of the site but itself, each known by a digest of its
# contents, under a name made of those digests alone, never of the files' dates.
python3 "$root"/web/stamp.py "$site" "$root"/web/sw.js "$version"

# What a host needs to serve the site with its headers (docs/browser.md), in the zip beside the
# site's files but no part of the site: a configuration for nginx and one for Apache.
rm -rf "$out/server"
mkdir -p "$out/server"
cp "$root"/web/server/nginx.conf "$root"/web/server/apache.conf "$out/server/"

# The same bytes from the same tree: file times from the build time, names in order.
find "$site" "$out/server" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
mkdir -p "$(dirname "$zip")"
rm -f "$zip"
(cd "$site" && find . -type f | sed 's|^\./||' | LC_ALL=C sort | TZ=UTC zip -q -X -9 "$zip" -@)
(cd "$out" && TZ=UTC zip -q -X -9 "$zip" server/apache.conf server/nginx.conf)
echo "web: $zip ($(du -k "$zip" | cut -f1) KB)"
