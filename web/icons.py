#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Self-rating Team
# SPDX-License-Identifier: MIT
"""Cuts each window icon into one icon file per size, NAME-16.ico and NAME-32.ico, so that a
frame's title bar shows the icon's own 16-pixel image (and the 32-pixel one on a screen with twice
the pixels) rather than the largest image scaled down.
Usage: icons.py OUTPUT_DIRECTORY ICON.ico..."""
import os
import struct
import sys


def cut(path, directory):
    data = open(path, "rb").read()
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    if reserved != 0 or kind != 1:
        sys.exit(f"{path}: not an icon file")
    name = os.path.splitext(os.path.basename(path))[0]
    for index in range(count):
        entry = data[6 + 16 * index:22 + 16 * index]
        width = entry[0] or 256
        size, offset = struct.unpack_from("<II", entry, 8)
        image = data[offset:offset + size]
        # One entry, its image straight after the header and the directory.
        header = struct.pack("<HHH", 0, 1, 1) + entry[:12] + struct.pack("<I", 22)
        with open(os.path.join(directory, f"{name}-{width}.ico"), "wb") as out:
            out.write(header + image)


for icon in sys.argv[2:]:
    cut(icon, sys.argv[1])
