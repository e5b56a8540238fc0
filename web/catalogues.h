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

// One language's catalogue, English's (empty) among them.
struct Catalogue
{
    const char *language;
    bool rightToLeft;
    std::span<const CatalogueMessage> messages;
    // The language's own cut of WenQuanYi Micro Hei (a path in the site), for a language whose
    // texts use its characters (Chinese, Japanese, Korean); null for any other.
    const char *chineseFace;
};

// Made from translations/*.ts when the program is built (web/catalogues.py).
std::span<const Catalogue> Catalogues();
