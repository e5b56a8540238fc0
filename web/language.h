// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

// The program's texts in the browser, from the same catalogues as the desktop's, converted when
// the program is built.

// Chooses the first of the browser's languages (navigator.languages) that the program speaks,
// English among them; English where there is none. Returns the language's code ("de").
std::string ChooseLanguage();

// The text in the chosen language, or the source text where the catalogue has none.
std::string Translate(const char *context, const char *source);

// Whether the chosen language is written right to left: the windows are then mirrored.
bool RightToLeft();
