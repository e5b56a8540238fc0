// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#pragma once

#include <span>

struct CatalogueMessage
{
    const char *context;
    const char *source;
    const char *translation;
};

// A face of the page's own, cut to one language's characters.
struct ScriptFace
{
    // The name the page's fonts go by (web/frame.cpp's PageFace).
    const char *family = nullptr;
    // Where the site keeps it, and its bold weight where it has one of its own.
    const char *path = nullptr;
    const char *boldPath = nullptr;
    // The characters it serves, as CSS writes a unicode-range.
    const char *range = nullptr;
};

// One language's catalogue, English's (empty) among them.
struct Catalogue
{
    const char *language;
    bool rightToLeft;
    std::span<const CatalogueMessage> messages;
    // The language's own cut of a face its texts need beyond those every page carries (Chinese
    // characters, kana and Hangul from WenQuanYi Micro Hei, Devanagari from Noto Sans Devanagari);
    // all null for a language that needs none.
    ScriptFace face;
};

// Made from translations/*.ts when the program is built (web/catalogues.py).
std::span<const Catalogue> Catalogues();
