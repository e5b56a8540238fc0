// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#pragma once

#include <emscripten/val.h>

#include <string>

// The page around the program's windows.

enum class PageTextId { Close, Minimise, Maximise, Restore, Ended, StartAgain };

// A text of the page, in the chosen language.
std::string PageText(PageTextId text);

// Where the windows stand: the whole viewport, its top-left corner the screen's.
emscripten::val Desktop();

// The browser's tab shows the open window's title.
void SetPageTitle(const std::string &title);

// Says plainly that the program has ended, with a link that starts it again.
void ShowEnded();
