// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

// Marks a source text of a translation context for lupdate and leaves it as it is, as Qt's macro
// of the same name does, for the tables that the core holds without Qt: both window layers read
// the same catalogues made from them.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// The source text of the translation context in the language chosen, or the source text itself
// where the catalogue has none. Each window layer defines it over its own reading of the
// catalogues (desktop/language.cpp, web/language.cpp).
std::string Translate(const char *context, const char *source);

// The text with every place marker ("%1") filled in with the value.
std::string Filled(std::string text, const char *marker, const std::string &value);
