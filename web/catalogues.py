#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Self-rating Team
# SPDX-License-Identifier: MIT
"""Turns the program's Qt Linguist catalogues into a C++ table for the browser's build, as
lrelease turns them into .qm files for the desktop's: every finished translation by context and
source text, the layout direction of each language, and the face each language draws its Chinese
characters, kana or Hangul from. For each such language it also writes every character its texts
use into CUTS/LANGUAGE.txt, from which tools/web cuts that language's own face, so that a
browser fetches the characters of its language alone.
Usage: catalogues.py OUTPUT.cpp CUTS TS..."""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "translations"))
import catalogues as reader  # noqa: E402  the one reader of the catalogues


def literal(text):
    # JSON's escapes are C++'s for everything a catalogue holds; UTF-8 bytes pass as they are.
    return json.dumps(text, ensure_ascii=False)


# Where WenQuanYi Micro Hei serves: CJK punctuation, kana, Hangul, Chinese characters, full-width
# forms.
CHINESE_FACE_RANGES = [(0x1100, 0x11FF), (0x2E80, 0x9FFF), (0xA960, 0xA97F), (0xAC00, 0xD7FF),
                       (0xF900, 0xFAFF), (0xFE30, 0xFE4F), (0xFF00, 0xFFEF)]


def needs_chinese_face(texts):
    return any(lo <= ord(c) <= hi for text in texts for c in text for lo, hi in CHINESE_FACE_RANGES)


output, cuts, catalogues = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), sys.argv[3:]
cuts.mkdir(parents=True, exist_ok=True)
lines = [
    "// Made by web/catalogues.py from translations/*.ts: do not edit.",
    '#include "web/catalogues.h"',
    "namespace {",
]
entries = []
for index, path in enumerate(sorted(catalogues)):
    catalogue = reader.read(path)
    language = catalogue.language.split("_")[0]
    right_to_left = catalogue.right_to_left
    shown = [m for m in catalogue.messages if m.finished and m.source != "QT_LAYOUT_DIRECTION"]
    messages = [f"    {{{literal(m.context)}, {literal(m.source)}, {literal(m.translation)}}},"
                for m in shown]
    texts = [m.translation for m in shown]
    lines.append(f"constexpr CatalogueMessage kMessages{index}[] = {{")
    lines += messages or ['    {"", "", ""},']
    lines.append("};")
    count = len(messages)
    face = "nullptr"
    if needs_chinese_face(texts):
        (cuts / f"{language}.txt").write_text("\n".join(texts) + "\n", encoding="utf-8")
        face = literal(f"fonts/{language}/WenQuanYiMicroHei.woff2")
    entries.append(f"    {{{literal(language)}, {str(right_to_left).lower()}, "
                   f"std::span<const CatalogueMessage>(kMessages{index}, std::size_t{{{count}}}), "
                   f"{face}}},")
lines.append("constexpr Catalogue kCatalogues[] = {")
lines += entries
lines += ["};", "} // namespace", "std::span<const Catalogue> Catalogues() { return kCatalogues; }", ""]
output.write_text("\n".join(lines), encoding="utf-8")
