#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Self-rating Team
# SPDX-License-Identifier: MIT
"""Writes a face under the name of a family the window designs name, made from one of its
stand-ins cut down to printable ASCII, for the font suite to register as the system's own.

Usage: design_family_face.py SOURCE.ttf "FAMILY" OUT.ttf
"""

import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY_NAMES = (1, 4, 16)  # family, full name, typographic family
POSTSCRIPT_NAME = 6


def main():
    source, family, out = sys.argv[1:]
    face = TTFont(source)
    options = subset.Options()
    options.name_IDs = [1, 2, 4, 6, 16, 17]
    subsetter = subset.Subsetter(options)
    subsetter.populate(text="".join(chr(c) for c in range(0x20, 0x7F)))
    subsetter.subset(face)
    for record in face["name"].names:
        if record.nameID in FAMILY_NAMES:
            record.string = family
        elif record.nameID == POSTSCRIPT_NAME:
            record.string = family.replace(" ", "")
    face.save(out)


if __name__ == "__main__":
    main()
