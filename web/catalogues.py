#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Self-rating Team
# SPDX-License-Identifier: MIT
"""Turns the program's Qt Linguist catalogues into a C++ table for the browser's build, as
lrelease turns them into .qm files for the desktop's: every finished translation by context and
source text, and the layout direction of each language. Usage: catalogues.py OUTPUT.cpp TS..."""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "translations"))
import catalogues as reader  # noqa: E402  the one reader of the catalogues


def literal(text):
    # JSON's escapes are C++'s for everything a catalogue holds; UTF-8 bytes pass as they are.
    return json.dumps(text, ensure_ascii=False)


output, catalogues = pathlib.Path(sys.argv[1]), sys.argv[2:]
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
    messages = [f"    {{{literal(m.context)}, {literal(m.source)}, {literal(m.translation)}}},"
                for m in catalogue.messages if m.finished and m.source != "QT_LAYOUT_DIRECTION"]
    lines.append(f"constexpr CatalogueMessage kMessages{index}[] = {{")
    lines += messages or ['    {"", "", ""},']
    lines.append("};")
    count = len(messages)
    entries.append(f"    {{{literal(language)}, {str(right_to_left).lower()}, "
                   f"std::span<const CatalogueMessage>(kMessages{index}, std::size_t{{{count}}})}},")
lines.append("constexpr Catalogue kCatalogues[] = {")
lines += entries
lines += ["};", "} // namespace", "std::span<const Catalogue> Catalogues() { return kCatalogues; }", ""]
output.write_text("\n".join(lines), encoding="utf-8")
