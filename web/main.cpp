// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#include "flow/sequence.h"
#include "flow/windowops.h"
#include "web/input.h"
#include "web/language.h"
#include "web/page.h"

#include <emscripten/val.h>

// The page's script stays loaded once main() returns: from then on the windows' input runs the
// program, one handler at a time, as the desktop's event loop does.
int main()
{
    const std::string language = ChooseLanguage();
    emscripten::val root = emscripten::val::global("document")["documentElement"];
    root.set("lang", language);
    root.set("dir", std::string(RightToLeft() ? "rtl" : "ltr"));
    ListenToInput();
    WireButtons(ButtonWirings());
    StartUp();
    return 0;
}
