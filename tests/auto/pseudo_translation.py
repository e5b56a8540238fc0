#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Self-rating Team
# SPDX-License-Identifier: MIT
"""Writes a pseudo-translation of a catalogue: every source text in brackets, so that a window
that shows a text without brackets shows one that skipped translation."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "translations"))
import catalogues  # noqa: E402  the one reader of the catalogues

source, target = sys.argv[1], sys.argv[2]
tree = catalogues.parse(source)
root = tree.getroot()
root.set("language", "en")
for message in root.iter("message"):
    translation = message.find("translation")
    if translation.get("type") in ("vanished", "obsolete"):
        continue
    text = message.find("source").text
    # The direction the windows are laid out in is no text of its own.
    translation.text = "LTR" if text == "QT_LAYOUT_DIRECTION" else "[" + text + "]"
    translation.attrib.pop("type", None)
tree.write(target, encoding="utf-8", xml_declaration=True)
