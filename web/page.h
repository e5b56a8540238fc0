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

// Moves the focus to the page around the windows, out of a window that is about to go.
void FocusDesktop();

// Gives the focus to the element with the id once the browser has told a screen reader that the
// focus is on the page (FocusDesktop), unless the user has put it elsewhere by then: the screen
// reader then says the window that the element lies in, its title and description, before it.
void FocusOnceTold(const std::string &id);

// The browser's tab shows the open window's title.
void SetPageTitle(const std::string &title);

// Whether leaving the page (Back, reload, closing the tab) first brings the browser's question
// whether to leave: from the first step of a pass until the program ends.
void AskBeforeLeaving(bool ask);

// Says plainly that the program has ended, with a link that starts it again.
void ShowEnded();
