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
    // The face for the language's Chinese characters, kana or Hangul, cut to its own texts: the
    // page fetches it the first time a window draws one of them.
    if (const char *face = ChineseFace()) {
        emscripten::val descriptors = emscripten::val::object();
        descriptors.set("display", std::string("block"));
        descriptors.set("unicodeRange", std::string("U+1100-11FF, U+2E80-9FFF, U+A960-A97F, "
                                                    "U+AC00-D7FF, U+F900-FAFF, U+FE30-FE4F, "
                                                    "U+FF00-FFEF"));
        emscripten::val fonts = emscripten::val::global("document")["fonts"];
        fonts.call<void>("add", emscripten::val::global("FontFace").new_(
                                    std::string("Self-rating Chinese"),
                                    "url(\"" + std::string(face) + "\")", descriptors));
    }
    PutThreshold();
    ListenToInput();
    WireButtons(ButtonWirings());
    StartUp();
    return 0;
}
