// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

// The program's texts in the browser, from the same catalogues as the desktop's, converted when
// the program is built.

// Chooses the catalogue that serves the first of the browser's languages (navigator.languages)
// that one serves, as the language rule says (rules/language.h), English's among them; English
// where there is none. Returns the language's code ("de").
std::string ChooseLanguage();

// Translate() (content/translatable.h) reads the chosen catalogue.

// The chosen language's own cut of the face for Chinese characters, kana and Hangul (a path in
// the site), or null where its texts have none.
const char *ChineseFace();

// Whether the chosen language is written right to left: the windows are then mirrored.
bool RightToLeft();
