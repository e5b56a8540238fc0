// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <span>

// One image of the program's pictures (an icon file holds several), as premultiplied 32-bit
// ARGB pixels, row by row. The pictures are decoded while the program is built
// (desktop/bakepictures.cpp), so that showing them loads no image reader.
struct ImagePixels
{
    const char *file; // the picture file's resource path, such as ":/content/images/emblem.ico"
    int width;
    int height;
    const std::uint32_t *pixels;
};

// Every image of every picture, each file's images in the order the file holds them.
std::span<const ImagePixels> AllImagePixels();
