// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// The core's rules, each as a table, and the flow through the windows, on the core alone: no
// toolkit, the windows are the suite's own records (recordingwindows.h).

#include "common/fit.h"
#include "common/fontstandins.h"
#include "common/input.h"
#include "common/language.h"
#include "common/linepitch.h"
#include "common/spoken.h"
#include "content/translatable.h"
#include "designs/designs.h"
#include "flow/evaluatepage.h"
#include "flow/sequence.h"
#include "flow/windowops.h"
#include "rating/levellabels.h"
#include "rating/ratestage.h"
#include "recordedoutcomes.h"
#include "tests/core/recordingwindows.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

int g_failures = 0;

void Check(bool holds, const std::string &what)
{
    if (!holds) {
        ++g_failures;
        std::printf("FAIL: %s\n", what.c_str());
    }
}

// ---- The input rules --------------------------------------------------------------------------

constexpr Verdict A = Verdict::Acts;
constexpr Verdict I = Verdict::Ignored;
constexpr std::uint64_t kLeft = 1;
constexpr std::uint64_t kRight = 2;
constexpr std::uint64_t kSpace = 65;
constexpr std::uint64_t kEnter = 36;

struct Step
{
    InputEvent event;
    Verdict verdict;
};

// A press of the left button (or another) in a window at a moment; none for no timestamp, in
// which case the moment is when it arrived.
InputEvent Press(std::uint64_t window, std::optional<double> time, double x = 100, double y = 100,
                 std::uint64_t button = kLeft)
{
    InputEvent event;
    event.kind = InputKind::ButtonPress;
    event.time = time;
    event.arrived = time.value_or(0);
    event.window = window;
    event.code = button;
    event.x = x;
    event.y = y;
    return event;
}

InputEvent Follow(InputEvent press, InputKind kind)
{
    press.kind = kind;
    return press;
}

InputEvent Release(std::uint64_t window, std::optional<double> time, std::uint64_t button = kLeft)
{
    return Follow(Press(window, time, 100, 100, button), InputKind::ButtonRelease);
}

InputEvent Key(InputKind kind, std::uint64_t window, std::optional<double> time,
               std::uint64_t key = kSpace, bool repeat = false, bool onButton = false)
{
    InputEvent event;
    event.kind = kind;
    event.time = time;
    event.arrived = time.value_or(0);
    event.window = window;
    event.code = key;
    event.repeat = repeat;
    event.pressesFocusedControl = onButton;
    return event;
}

InputEvent KeyDown(std::uint64_t window, std::optional<double> time, std::uint64_t key = kSpace)
{
    return Key(InputKind::KeyPress, window, time, key);
}

InputEvent KeyUp(std::uint64_t window, std::optional<double> time, std::uint64_t key = kSpace)
{
    return Key(InputKind::KeyRelease, window, time, key);
}

InputEvent Arrived(InputEvent event, double arrived)
{
    event.arrived = arrived;
    return event;
}

InputEvent Closed(InputEvent event)
{
    event.windowClosed = true;
    return event;
}

struct InputCase
{
    const char *name;
    std::vector<Step> steps;
};

void InputRulesHold()
{
    const std::optional<double> none;
    const std::vector<InputCase> cases = {
        {"a click acts", {{Press(1, 0), A}, {Release(1, 10), A}}},
        {"a double-click in the window that took its first press acts",
         {{Press(1, 0), A},
          {Release(1, 50), A},
          {Press(1, 100), A},
          {Follow(Press(1, 100), InputKind::ButtonFollow), A},
          {Release(1, 150), A}}},
        {"the second press of a double-click in the window that opened does nothing",
         {{Press(1, 0), A},
          {Release(1, 50), A},
          {Press(2, 100), I},
          {Follow(Press(2, 100), InputKind::ButtonFollow), I},
          {Release(2, 150), I},
          {Press(2, 1000), A}}},
        {"a triple-click carries on into the third press",
         {{Press(1, 0), A},
          {Press(2, 300), I},
          {Release(2, 310), I},
          {Press(2, 600), I},
          {Release(2, 610), I}}},
        {"a second press at 399 ms is part of the double-click",
         {{Press(1, 0), A}, {Press(2, 399), I}, {Release(2, 420), I}}},
        {"a second press at 400 ms is a click of its own",
         {{Press(1, 0), A}, {Press(2, 400), A}, {Release(2, 420), A}}},
        {"a second press further away than the distance is a click of its own",
         {{Press(1, 0, 100, 100), A}, {Press(2, 100, 106, 100), A}}},
        {"a second press within the distance is part of the double-click",
         {{Press(1, 0, 100, 100), A}, {Press(2, 100, 105, 95), I}}},
        {"a press of another button is a click of its own",
         {{Press(1, 0), A}, {Press(2, 100, 100, 100, kRight), A}}},
        {"without timestamps the moments of arrival count",
         {{Arrived(Press(1, none), 1000), A},
          {Arrived(Press(2, none), 1200), I},
          {Arrived(Release(2, none), 1210), I},
          {Arrived(Press(2, none), 1700), A}}},
        {"a closed window takes no press, no release, no key",
         {{Closed(Press(1, 0)), I},
          {Closed(Release(1, 10)), I},
          {Closed(KeyDown(1, 2000)), I},
          {Closed(KeyUp(1, 2010)), I}}},
        {"the release of a press taken before the window closed does nothing in it",
         {{Press(1, 0), A}, {Closed(Release(1, 10)), I}}},
        {"a key typed within the interval after a click that opened a window does nothing",
         {{Press(1, 0), A},
          {Release(1, 20), A},
          {KeyDown(2, 150), I},
          {KeyUp(2, 200), I},
          {KeyDown(2, 600), A},
          {KeyUp(2, 650), A}}},
        {"a key typed within the interval after a key that opened a window does nothing",
         {{KeyDown(1, 0, kEnter), A},
          {KeyUp(1, 50, kEnter), A},
          {KeyDown(2, 100), I},
          {KeyUp(2, 150), I}}},
        {"a key typed at 399 ms is typed ahead, one at 400 ms acts",
         {{Press(1, 0), A},
          {KeyDown(2, 399), I},
          {KeyUp(2, 410), I},
          {Press(3, 5000), A},
          {KeyDown(4, 5400), A}}},
        {"a click in the new window, then Space within the interval, acts there",
         {{KeyDown(1, 0, kEnter), A},
          {KeyUp(1, 30, kEnter), A},
          {Press(2, 500), A},
          {Release(2, 520), A},
          {KeyDown(2, 600), A},
          {KeyUp(2, 650), A}}},
        {"keys typed quickly in one window all act",
         {{KeyDown(1, 0), A}, {KeyUp(1, 10), A}, {KeyDown(1, 20), A}, {KeyUp(1, 30), A}}},
        {"without timestamps typed-ahead keys go by their arrival",
         {{Arrived(KeyDown(1, none, kEnter), 1000), A},
          {Arrived(KeyDown(2, none), 1100), I},
          {Arrived(KeyDown(2, none, kEnter), 1500), A}}},
        {"with one timestamp missing, the moments of arrival count",
         {{Arrived(Press(1, 5), 1000), A}, {Arrived(KeyDown(2, none), 1500), A}}},
        {"a key held into a new window does nothing there until released",
         {{KeyDown(1, 0, kEnter), A},
          {Key(InputKind::KeyPress, 2, 600, kEnter, true), I},
          {Key(InputKind::KeyPress, 2, 640, kEnter, true), I},
          {KeyUp(2, 700, kEnter), I},
          {KeyDown(2, 1200, kEnter), A}}},
        {"the X server's repeat, a release and a press at one moment, is a repeat",
         {{KeyDown(1, 0, kEnter), A},
          {KeyUp(2, 600, kEnter), I},
          {KeyDown(2, 600, kEnter), I},
          {KeyUp(2, 640, kEnter), I},
          {KeyDown(2, 640, kEnter), I},
          {KeyUp(2, 700, kEnter), I},
          {KeyDown(2, 1500, kEnter), A}}},
        {"a held Space on a button presses it once",
         {{Key(InputKind::KeyPress, 1, 0, kSpace, false, true), A},
          {Key(InputKind::KeyPress, 1, 500, kSpace, true, true), I},
          {Key(InputKind::KeyPress, 1, 530, kSpace, true, true), I},
          {KeyUp(1, 600), A}}},
        {"a held key elsewhere than on a button repeats",
         {{KeyDown(1, 0), A},
          {Key(InputKind::KeyPress, 1, 500, kSpace, true), A},
          {Key(InputKind::KeyPress, 1, 530, kSpace, true), A},
          {KeyUp(1, 600), A}}},
        {"a key pressed before any window saw it does nothing when released",
         {{KeyUp(1, 100), I}, {KeyDown(1, 2000), A}}},
        {"a key sent again without a timestamp after its release is a new press",
         {{KeyDown(1, 0), A}, {KeyUp(1, 50), A}, {Arrived(KeyDown(1, none), 60), A}}},
        {"a press in the window that closes, then a key in the next within the interval",
         {{Press(1, 0), A}, {Closed(Release(1, 20)), I}, {KeyDown(2, 100), I}}},
        {"a press ignored in a closed window opens no typed-ahead interval",
         {{Press(1, 0), A}, {Closed(Press(1, 1000)), I}, {KeyDown(2, 1100), A}}},
        {"a click after an ignored second press, once the interval is over, acts",
         {{Press(1, 0), A},
          {Release(1, 50), A},
          {Press(2, 100), I},
          {Release(2, 150), I},
          {Press(2, 500), A},
          {Release(2, 550), A}}},
        {"a click further away than the distance just after an ignored press acts",
         {{Press(1, 0, 100, 100), A},
          {Release(1, 20), A},
          {Press(2, 100, 100, 100), I},
          {Release(2, 120), I},
          {Press(2, 200, 120, 100), A},
          {Release(2, 220), A}}},
        {"a click after an ignored press whose release never came acts, release and all",
         {{Press(1, 0), A},
          {Closed(Press(1, 1000)), I},
          {Press(2, 1100), A},
          {Release(2, 1150), A}}},
    };
    for (const InputCase &test : cases) {
        InputRules rules;
        int index = 0;
        for (const Step &step : test.steps) {
            const Verdict verdict = rules.Decide(step.event, DoubleClickLimits {400, 5});
            Check(verdict == step.verdict,
                  std::string("input: ") + test.name + ": step " + std::to_string(index + 1)
                      + (verdict == Verdict::Acts ? " acts" : " is ignored"));
            ++index;
        }
    }
}

// ---- The language rule ------------------------------------------------------------------------

const std::vector<std::string> kCatalogues = {"ar", "de", "en", "es", "fr", "pt_BR", "zh_CN"};
// The browser's catalogues are named by their language alone.
const std::vector<std::string> kBrowserCatalogues = {"ar", "de", "en", "es", "fr", "pt", "zh"};

struct LanguageCase
{
    std::vector<std::string> languages;
    const char *desktop; // the catalogue chosen ("" for none: English)
    const char *browser;
};

void LanguageRuleHolds()
{
    const std::vector<LanguageCase> cases = {
        {{"pt_PT"}, "pt_BR", "pt"},
        {{"pt"}, "pt_BR", "pt"},
        {{"pt-PT"}, "pt_BR", "pt"},
        {{"pt_BR.UTF-8"}, "pt_BR", "pt"},
        {{"zh_TW"}, "", ""},
        {{"zh_TW.UTF-8"}, "", ""},
        {{"zh-TW"}, "", ""},
        {{"zh_HK"}, "", ""},
        {{"zh_MO"}, "", ""},
        {{"zh_Hant"}, "", ""},
        {{"zh-Hant-TW"}, "", ""},
        {{"zh_SG"}, "zh_CN", "zh"},
        {{"zh_Hans"}, "zh_CN", "zh"},
        {{"zh-Hans-CN"}, "zh_CN", "zh"},
        {{"zh"}, "zh_CN", "zh"},
        {{"zh_CN.UTF-8"}, "zh_CN", "zh"},
        {{"de_AT"}, "de", "de"},
        {{"de-AT"}, "de", "de"},
        {{"de_DE.UTF-8"}, "de", "de"},
        {{"sr@latin"}, "", ""},
        {{"sr_RS@latin"}, "", ""},
        {{"C"}, "", ""},
        {{"POSIX"}, "", ""},
        {{"C.UTF-8"}, "", ""},
        {{"en_US"}, "en", "en"},
        {{"en-Latn-US"}, "en", "en"},
        {{"ar_EG.UTF-8"}, "ar", "ar"},
        {{"sw_TZ"}, "", ""},
        {{"he_IL"}, "", ""},
        {{}, "", ""},
        {{"sw", "ar", "fr"}, "ar", "ar"},
        {{"en_GB", "ar"}, "en", "en"},
        {{"ja", "zh_CN"}, "zh_CN", "zh"},
        {{"zh_TW", "pt_PT", "de"}, "pt_BR", "pt"},
        {{"zh-HK", "zh-SG"}, "zh_CN", "zh"},
        {{"it", "de_DE.UTF-8"}, "de", "de"},
        {{"xx", "fr_FR.UTF-8"}, "fr", "fr"},
        {{"C", "es"}, "es", "es"},
        {{"sr@latin", "pt"}, "pt_BR", "pt"},
    };
    for (const LanguageCase &test : cases) {
        std::string list;
        for (const std::string &language : test.languages)
            list += (list.empty() ? "" : ":") + language;
        const auto chosen = [&test](const std::vector<std::string> &catalogues) {
            return ChooseCatalogue(test.languages, catalogues).value_or("");
        };
        Check(chosen(kCatalogues) == test.desktop,
              "language: " + list + " chooses '" + chosen(kCatalogues) + "' on the desktop");
        Check(chosen(kBrowserCatalogues) == test.browser,
              "language: " + list + " chooses '" + chosen(kBrowserCatalogues) + "' in the browser");
    }
}

// Where two catalogues of one language are there, the region or the script chooses between
// them; where one is, it serves every region of its script.
const std::vector<std::string> kBothForms = {"de", "en", "pt_BR", "pt_PT", "zh_CN", "zh_TW"};
const std::vector<std::string> kBrazilianOnly = {"de", "en", "pt_BR", "zh_CN"};
const std::vector<std::string> kPortugueseOnly = {"de", "en", "pt_PT", "zh_TW"};
// The browser's: one language by its name alone, its other form by language and region.
const std::vector<std::string> kBrowserBothForms = {"de", "en", "pt", "pt-PT", "zh", "zh-TW"};

struct FormCase
{
    const char *language;
    const char *both; // chosen from kBothForms ("" for none)
    const char *one; // from kBrazilianOnly
    const char *other; // from kPortugueseOnly
    const char *browser; // from kBrowserBothForms
};

void LanguageFormsChooseTheirCatalogue()
{
    const std::vector<FormCase> cases = {
        {"pt_PT", "pt_PT", "pt_BR", "pt_PT", "pt-PT"},
        {"pt_PT.UTF-8", "pt_PT", "pt_BR", "pt_PT", "pt-PT"},
        {"pt-PT", "pt_PT", "pt_BR", "pt_PT", "pt-PT"},
        {"pt_AO", "pt_PT", "pt_BR", "pt_PT", "pt-PT"},
        {"pt_MZ.UTF-8", "pt_PT", "pt_BR", "pt_PT", "pt-PT"},
        {"pt-CV", "pt_PT", "pt_BR", "pt_PT", "pt-PT"},
        {"pt_GW", "pt_PT", "pt_BR", "pt_PT", "pt-PT"},
        {"pt_ST", "pt_PT", "pt_BR", "pt_PT", "pt-PT"},
        {"pt_TL", "pt_PT", "pt_BR", "pt_PT", "pt-PT"},
        {"pt_GQ", "pt_PT", "pt_BR", "pt_PT", "pt-PT"},
        {"pt_LU", "pt_PT", "pt_BR", "pt_PT", "pt-PT"},
        {"pt_CH", "pt_PT", "pt_BR", "pt_PT", "pt-PT"},
        {"pt_MO", "pt_PT", "pt_BR", "pt_PT", "pt-PT"},
        {"pt-Latn-PT", "pt_PT", "pt_BR", "pt_PT", "pt-PT"},
        {"pt_BR", "pt_BR", "pt_BR", "pt_PT", "pt"},
        {"pt-BR", "pt_BR", "pt_BR", "pt_PT", "pt"},
        {"pt", "pt_BR", "pt_BR", "pt_PT", "pt"},
        {"pt_US", "pt_BR", "pt_BR", "pt_PT", "pt"},
        {"zh_TW", "zh_TW", "", "zh_TW", "zh-TW"},
        {"zh-TW", "zh_TW", "", "zh_TW", "zh-TW"},
        {"zh_HK", "zh_TW", "", "zh_TW", "zh-TW"},
        {"zh-HK", "zh_TW", "", "zh_TW", "zh-TW"},
        {"zh_MO.UTF-8", "zh_TW", "", "zh_TW", "zh-TW"},
        {"zh_Hant", "zh_TW", "", "zh_TW", "zh-TW"},
        {"zh-Hant-TW", "zh_TW", "", "zh_TW", "zh-TW"},
        {"zh-Hant-HK", "zh_TW", "", "zh_TW", "zh-TW"},
        {"zh-Hant", "zh_TW", "", "zh_TW", "zh-TW"},
        {"zh_CN", "zh_CN", "zh_CN", "", "zh"},
        {"zh-CN", "zh_CN", "zh_CN", "", "zh"},
        {"zh_SG", "zh_CN", "zh_CN", "", "zh"},
        {"zh-SG", "zh_CN", "zh_CN", "", "zh"},
        {"zh_Hans", "zh_CN", "zh_CN", "", "zh"},
        {"zh-Hans-CN", "zh_CN", "zh_CN", "", "zh"},
        {"zh-Hans-HK", "zh_CN", "zh_CN", "", "zh"},
        {"zh", "zh_CN", "zh_CN", "", "zh"},
        {"de_AT", "de", "de", "de", "de"},
        {"en_GB", "en", "en", "en", "en"},
    };
    for (const FormCase &test : cases) {
        const std::vector<std::string> languages = {test.language};
        const auto check = [&](const std::vector<std::string> &catalogues, const char *expected,
                               const char *which) {
            const std::string chosen = ChooseCatalogue(languages, catalogues).value_or("");
            Check(chosen == expected,
                  std::string("language forms: ") + test.language + " chooses '" + chosen + "' "
                      + which);
        };
        check(kBothForms, test.both, "from both forms");
        check(kBrazilianOnly, test.one, "from Brazilian Portuguese and Simplified Chinese");
        check(kPortugueseOnly, test.other, "from European Portuguese and Traditional Chinese");
        check(kBrowserBothForms, test.browser, "in the browser from both forms");
    }
    // The list's order still decides first: a region that no catalogue serves passes on.
    const std::vector<std::string> list = {"zh_HK", "pt_AO"};
    Check(ChooseCatalogue(list, kBrazilianOnly) == "pt_BR",
          "language forms: zh_HK:pt_AO chooses pt_BR where only Simplified Chinese is there");
    Check(ChooseCatalogue(list, kBothForms) == "zh_TW",
          "language forms: zh_HK:pt_AO chooses zh_TW where both forms are there");
}

struct EnvironmentCase
{
    const char *language;
    const char *lcAll;
    const char *lcMessages;
    const char *lang;
    std::vector<std::string> languages;
};

void DesktopLanguagesFollowTheEnvironment()
{
    const std::vector<EnvironmentCase> cases = {
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", {"de_DE.UTF-8"}},
        {"it", nullptr, nullptr, "de_DE.UTF-8", {"it", "de_DE.UTF-8"}},
        {"xx", nullptr, nullptr, "fr_FR.UTF-8", {"xx", "fr_FR.UTF-8"}},
        {"sw:ar:fr", nullptr, nullptr, "en_US.UTF-8", {"sw", "ar", "fr", "en_US.UTF-8"}},
        {"ja::zh_CN", nullptr, nullptr, nullptr, {"ja", "zh_CN"}},
        {nullptr, "ar_SA.UTF-8", nullptr, "en_GB.UTF-8", {"ar_SA.UTF-8"}},
        {nullptr, nullptr, "ar_MA.UTF-8", "C", {"ar_MA.UTF-8"}},
        {nullptr, "", "", "pt_PT.UTF-8", {"pt_PT.UTF-8"}},
        {"de", "C", nullptr, nullptr, {}},
        {"fr:de", "POSIX", nullptr, nullptr, {}},
        {nullptr, nullptr, "C", "de_DE.UTF-8", {}},
        {"ar", "C.UTF-8", nullptr, nullptr, {}},
        {"ar:de", nullptr, nullptr, "C", {}},
        {nullptr, nullptr, nullptr, nullptr, {}},
    };
    for (const EnvironmentCase &test : cases) {
        const std::vector<std::string> languages
            = DesktopLanguages(test.language, test.lcAll, test.lcMessages, test.lang);
        std::string said;
        for (const std::string &language : languages)
            said += language + " ";
        Check(languages == test.languages,
              std::string("environment: LANGUAGE=") + (test.language ? test.language : "(unset)")
                  + " LANG=" + (test.lang ? test.lang : "(unset)") + " gives " + said);
    }
    // LANGUAGE=it LANG=de_DE.UTF-8 speaks German: the messages locale follows LANGUAGE.
    Check(ChooseCatalogue(DesktopLanguages("it", nullptr, nullptr, "de_DE.UTF-8"), kCatalogues)
              == "de",
          "environment: LANGUAGE=it LANG=de_DE.UTF-8 speaks German");
}

// ---- The fit onto the available area ----------------------------------------------------------

struct FitCase
{
    const char *name;
    Area window;
    Area available;
    Fitted fitted;
};

void FitHolds()
{
    const std::vector<FitCase> cases = {
        {"a window that fits stays", {30, 40, 400, 300}, {0, 0, 1024, 768}, {30, 40}},
        {"one running off the right and bottom moves up and left",
         {800, 600, 400, 300},
         {0, 0, 1024, 768},
         {624, 468}},
        {"one just fitting stays", {624, 468, 400, 300}, {0, 0, 1024, 768}, {624, 468}},
        {"under a top panel it moves down below it",
         {30, 10, 400, 300},
         {0, 40, 1024, 728},
         {30, 40}},
        {"larger than the area, it keeps the top-left corner",
         {34, 38, 800, 600},
         {0, 0, 640, 480},
         {0, 0}},
        {"larger than an area under a panel, its title bar stays below the panel",
         {34, 38, 800, 600},
         {0, 40, 640, 440},
         {0, 40}},
        {"on a second screen to the right, it moves up onto it",
         {1100, 700, 400, 300},
         {1024, 0, 800, 600},
         {1100, 300}},
        {"left of a second screen, it moves onto it",
         {900, 10, 400, 300},
         {1024, 0, 800, 600},
         {1024, 10}},
        {"wider than the area alone, it moves to its left edge and keeps its top",
         {34, 38, 800, 600},
         {0, 0, 400, 700},
         {0, 38}},
        {"higher than the area alone, it moves to its top and keeps its left",
         {34, 300, 300, 600},
         {0, 0, 400, 500},
         {34, 0}},
    };
    for (const FitCase &test : cases) {
        const Fitted fitted = FitOnto(test.window, test.available);
        Check(fitted.left == test.fitted.left && fitted.top == test.fitted.top,
              std::string("fit: ") + test.name + ": at " + std::to_string(fitted.left) + ", "
                  + std::to_string(fitted.top));
    }
}

// ---- The browser's layout: designed, maximised or for touch -----------------------------------

struct PlacementCase
{
    const char *name;
    Area window;
    Viewport viewport;
    bool maximised;
    Placement placement;
};

void PlacementHolds()
{
    // The checklist page's frame: 461 by 480 inside, one pixel of border and a title bar of 24.
    constexpr Area kPage {33, 13, 463, 506};
    const std::vector<PlacementCase> cases = {
        {"a desktop's viewport: the designed place",
         kPage,
         {1600, 1200, false},
         false,
         {WindowLayout::Designed, 33, 13}},
        {"maximised: the whole viewport",
         kPage,
         {1600, 1200, false},
         true,
         {WindowLayout::Maximised, 0, 0}},
        {"narrower than the frame: for touch, at the top-left corner",
         kPage,
         {462, 1200, false},
         false,
         {WindowLayout::Touch, 0, 0}},
        {"just as wide as the frame: designed, moved onto it",
         kPage,
         {463, 1200, false},
         false,
         {WindowLayout::Designed, 0, 13}},
        {"maximised but narrower than the frame: for touch",
         kPage,
         {400, 1200, false},
         true,
         {WindowLayout::Touch, 0, 0}},
        {"a phone held upright",
         {200, 200, 314, 275},
         {320, 568, true},
         false,
         {WindowLayout::Touch, 0, 0}},
        {"a phone held sideways, the window fitting its width",
         kPage,
         {844, 390, true},
         false,
         {WindowLayout::Touch, 0, 0}},
        {"a tablet: the designed place",
         kPage,
         {1024, 768, true},
         false,
         {WindowLayout::Designed, 33, 13}},
        // A phone's smaller side is under 600 pixels, a tablet's is not.
        {"a touch tablet of 600 by 960: the designed place",
         kPage,
         {600, 960, true},
         false,
         {WindowLayout::Designed, 33, 13}},
        {"a touch tablet of 600 by 960 held sideways: the designed place",
         kPage,
         {960, 600, true},
         false,
         {WindowLayout::Designed, 33, 13}},
        {"a touch screen whose smaller side is 599: for touch",
         kPage,
         {599, 960, true},
         false,
         {WindowLayout::Touch, 0, 0}},
        {"a touch screen 599 high: for touch",
         kPage,
         {960, 599, true},
         false,
         {WindowLayout::Touch, 0, 0}},
        {"a viewport of 599 by 960 with a mouse: the designed place",
         kPage,
         {599, 960, false},
         false,
         {WindowLayout::Designed, 33, 13}},
        {"a short viewport with a mouse (200 %): designed, at its top",
         kPage,
         {683, 384, false},
         false,
         {WindowLayout::Designed, 33, 0}},
        {"a short viewport: a window that fits moves up just enough",
         {100, 300, 314, 275},
         {683, 384, false},
         false,
         {WindowLayout::Designed, 100, 109}},
    };
    for (const PlacementCase &test : cases) {
        const Placement placement = PlaceInViewport(test.window, test.viewport, test.maximised);
        Check(placement.layout == test.placement.layout && placement.left == test.placement.left
                  && placement.top == test.placement.top,
              std::string("placement: ") + test.name + ": layout "
                  + std::to_string(static_cast<int>(placement.layout)) + " at "
                  + std::to_string(placement.left) + ", " + std::to_string(placement.top));
    }
}

void MovingHolds()
{
    const Viewport viewport {1000, 700, false};
    const struct
    {
        const char *name;
        double dx;
        double dy;
        double left;
        double top;
    } cases[] = {
        {"with the pointer", 60, 45, 160, 145},
        {"never above the top", 0, -500, 100, 0},
        {"to the right, no further than its reach", 2000, 0, 952, 100},
        {"to the left, no further than its reach", -2000, 0, 48 - 463, 100},
    };
    for (const auto &test : cases) {
        const Fitted moved = MovedBy({100, 100, 463, 506}, test.dx, test.dy, viewport);
        Check(moved.left == test.left && moved.top == test.top,
              std::string("moved: ") + test.name + ": at " + std::to_string(moved.left) + ", "
                  + std::to_string(moved.top));
    }
}

void SecondPressHolds()
{
    const auto press = [](std::uint64_t button, double time, double x) {
        InputEvent event;
        event.kind = InputKind::ButtonPress;
        event.code = button;
        event.time = time;
        event.arrived = time;
        event.x = x;
        return event;
    };
    const struct
    {
        const char *name;
        InputEvent later;
        bool second;
    } cases[] = {
        {"the same button soon after", press(1, 1399, 5), true},
        {"at the interval", press(1, 1400, 0), false},
        {"another button", press(2, 1100, 0), false},
        {"too far away", press(1, 1100, 6), false},
        {"before the first", press(1, 900, 0), false},
    };
    for (const auto &test : cases) {
        Check(IsSecondPress(press(1, 1000, 0), test.later, {400, 5}) == test.second,
              std::string("second press: ") + test.name);
    }
}

// The rows of a window laid out for touch, by the controls' names.
std::string RowsOf(Window window)
{
    const WindowDesign &design = DesignOf(window);
    std::string said;
    for (const std::vector<std::size_t> &row : TouchRows(design)) {
        for (const std::size_t index : row)
            said += std::string(design.controls[index].name) + " ";
        said.back() = '|';
    }
    return said;
}

void TouchRowsHold()
{
    const std::pair<Window, const char *> cases[] = {
        {Window::Form0,
         "Picture2 Label7 Picture3|Label1|Label2|Label3|Picture1|Label8 "
         "Label5|Label6|Label4|Command1|"},
        {Window::Form1, "Label1|Check1 Label2|Cmd1|"},
        {Window::Form6, "Label1|Check1 Label2|Check2 Label3|Cmd1|"},
        {Window::Form8, "Label2|Text1|Label3|Cmd2 Cmd1|"},
    };
    for (const auto &[window, rows] : cases) {
        Check(RowsOf(window) == rows,
              "touch rows: " + std::string(DesignOf(window).name) + " in rows " + RowsOf(window));
    }
    // On every page, each tick box shares its row with its statement alone.
    for (int page = 1; page <= kPageCount; ++page) {
        const WindowDesign &design = DesignOf(static_cast<Window>(page));
        std::size_t seen = 0;
        for (const std::vector<std::size_t> &row : TouchRows(design)) {
            seen += row.size();
            const ControlDesign &first = design.controls[row.front()];
            if (first.kind != ControlKind::TickBox)
                continue;
            Check(row.size() == 2 && design.controls[row[1]].labelFor
                      && std::strcmp(design.controls[row[1]].labelFor, first.name) == 0,
                  std::string("touch rows: ") + design.name + " " + first.name
                      + " beside its statement");
        }
        Check(seen == design.controls.size(),
              std::string("touch rows: ") + design.name + " shows every control once");
    }
}

// ---- The screen readers' texts ----------------------------------------------------------------

const ControlDesign &LevelBox()
{
    for (const ControlDesign &control : DesignOf(Window::Form8).controls) {
        if (control.describesWindow)
            return control;
    }
    std::printf("FAIL: the result window has no level box that describes it\n");
    std::abort();
}

void SpokenTextsHold()
{
    const WindowDesign &result = DesignOf(Window::Form8);
    const std::string levelText = result.controls.empty() ? "" : LevelBox().describesWindow;
    const std::string plusText = LevelBox().spokenPlus;
    // Every level the window can show, said as it is shown: "5" as "5", "4+" as "4 plus".
    for (const char *label : LevelLabels()) {
        const std::string shown = label;
        const bool plus = shown.back() == '+';
        const std::string spoken
            = plus ? Filled(plusText, "%1", shown.substr(0, shown.size() - 1)) : shown;
        Check(LevelDescription(result, LevelBox(), shown) == Filled(levelText, "%1", spoken),
              "spoken: level " + shown + " is said as "
                  + LevelDescription(result, LevelBox(), shown));
    }
    Check(LevelDescription(result, LevelBox(), "5").find("plus") == std::string::npos
              && LevelDescription(result, LevelBox(), "5").find('5') != std::string::npos,
          "spoken: level 5 is said as 5, with no plus");
    Check(LevelDescription(result, LevelBox(), "4+").find("4 plus") != std::string::npos,
          "spoken: level 4+ is said as 4 plus");
    for (int page = 1; page <= kPageCount; ++page) {
        const std::string description = WindowDescription(DesignOf(static_cast<Window>(page)));
        const std::string expected
            = "Page " + std::to_string(page) + " of " + std::to_string(kPageCount);
        Check(description.find(expected) != std::string::npos,
              "spoken: page " + std::to_string(page) + " says '" + description + "'");
    }
    Check(WindowDescription(DesignOf(Window::Form0)).find('%') == std::string::npos,
          "spoken: the start window's description has no place marker left");
    // The browser's page is named by the window open and what it is.
    const struct
    {
        Window window;
        const char *title;
    } pageTitles[] = {
        {Window::Form0, "Evaluate yourself \u2013 Start window"},
        {Window::Form1, "Evaluate yourself \u2013 Page 1 of 7"},
        {Window::Form7, "Evaluate yourself \u2013 Page 7 of 7"},
        {Window::Form8, "Your result"},
    };
    for (const auto &expected : pageTitles) {
        Check(DocumentTitle(DesignOf(expected.window)) == expected.title,
              "spoken: the page is called '" + DocumentTitle(DesignOf(expected.window)) + "'");
    }
    Check(Filled("%1 and %1", "%1", "x") == "x and x", "filled: every marker is filled");
    Check(Filled("%1", "%1", "%1") == "%1", "filled: a value with a marker stays as it is");
}

// ---- The font stand-ins -----------------------------------------------------------------------

void FontStandInsHold()
{
    const auto faces = [](const char *family) {
        std::string said;
        for (const char *face : FontStandIns(family))
            said += std::string(face) + ";";
        return said;
    };
    // The family's own faces, those of Chinese, Devanagari and Bengali, and after them those of
    // any later row of the table of scripts to faces, each once.
    const auto standsIn = [&faces](const char *family, std::string expected) {
        for (const ScriptFace &row : ScriptFaces()) {
            if (row.face && expected.find(std::string(row.face) + ";") == std::string::npos)
                expected += std::string(row.face) + ";";
        }
        return faces(family) == expected;
    };
    Check(standsIn(kArial,
                   "Liberation Sans;DejaVu Sans;WenQuanYi Micro Hei;Noto Sans Devanagari;"
                   "Noto Sans Bengali;"),
          "fonts: Arial's stand-ins are " + faces(kArial));
    Check(standsIn(kMsSansSerif,
                   "Liberation Sans;DejaVu Sans;WenQuanYi Micro Hei;Noto Sans Devanagari;"
                   "Noto Sans Bengali;"),
          "fonts: MS Sans Serif's stand-ins are " + faces(kMsSansSerif));
    Check(standsIn(kVerdana,
                   "DejaVu Sans;WenQuanYi Micro Hei;Noto Sans Devanagari;Noto Sans Bengali;"),
          "fonts: Verdana's stand-ins are " + faces(kVerdana));
    Check(FontStandIns("Courier").empty(), "fonts: a family the designs do not name has none");
    // Every family that a design names has stand-ins.
    for (int index = 0; index < kWindowCount; ++index) {
        for (const ControlDesign &control : DesignOf(static_cast<Window>(index)).controls)
            Check(!FontStandIns(control.font.family).empty(),
                  std::string("fonts: no stand-in for ") + control.font.family);
    }
}

// Each language's text goes straight to the face of its script: after the designs' own stand-in
// where that face leaves digits, punctuation and line spacing to it, first where only that face
// shapes the script; no other script's face is among them.
void FontFacesFollowTheScript()
{
    const auto faces = [](const char *family, const char *script) {
        std::string said;
        for (const char *face : FontFaces(family, script))
            said += std::string(face) + ";";
        return said;
    };
    const struct
    {
        const char *family;
        const char *script;
        const char *faces;
    } cases[] = {
        {kArial, "Latn", "Liberation Sans;DejaVu Sans;"},
        {kMsSansSerif, "Cyrl", "Liberation Sans;DejaVu Sans;"},
        {kVerdana, "Grek", "DejaVu Sans;"},
        {kMsSansSerif, "Arab", "Liberation Sans;DejaVu Sans;"},
        {kVerdana, "Arab", "DejaVu Sans;"},
        {kMsSansSerif, "Jpan", "Liberation Sans;WenQuanYi Micro Hei;DejaVu Sans;"},
        {kArial, "Hans", "Liberation Sans;WenQuanYi Micro Hei;DejaVu Sans;"},
        {kMsSansSerif, "Kore", "Liberation Sans;WenQuanYi Micro Hei;DejaVu Sans;"},
        {kVerdana, "Jpan", "DejaVu Sans;WenQuanYi Micro Hei;"},
        {kArial, "Deva", "Noto Sans Devanagari;Liberation Sans;DejaVu Sans;"},
        {kVerdana, "Deva", "Noto Sans Devanagari;DejaVu Sans;"},
        {kArial, "Beng", "Noto Sans Bengali;Liberation Sans;DejaVu Sans;"},
        {kVerdana, "Beng", "Noto Sans Bengali;DejaVu Sans;"},
    };
    for (const auto &expected : cases) {
        Check(faces(expected.family, expected.script) == expected.faces,
              std::string("fonts: ") + expected.family + " in " + expected.script + " asks for "
                  + faces(expected.family, expected.script));
    }
    // A script the table does not know gets every face: the family's own, then each script's
    // face of the table in its order, once.
    std::string every = "Liberation Sans;DejaVu Sans;";
    for (const ScriptFace &row : ScriptFaces()) {
        if (row.face && every.find(std::string(row.face) + ";") == std::string::npos)
            every += std::string(row.face) + ";";
    }
    Check(faces(kArial, "Zzzz") == every,
          "fonts: Arial in a script the table does not know asks for " + faces(kArial, "Zzzz"));
    // Those of Chinese, Devanagari and Bengali among them.
    Check(every.find("Liberation Sans;DejaVu Sans;WenQuanYi Micro Hei;Noto Sans Devanagari;"
                     "Noto Sans Bengali;")
              == 0,
          "fonts: every face leaves out a script's: " + every);
    Check(FontFaces("Courier", "Latn").empty(), "fonts: a family the designs do not name has none");
}

// Text with a Devanagari or Bengali letter is set at the designs' pitch, 240 twips a line for every
// 195 of type, in whole pixels rounded up; any other text keeps its face's own spacing.
struct PitchCase
{
    const char *name;
    const char *text;
    int pixelSize;
    int pitch;
};

constexpr PitchCase kPitchCases[] = {
    {"English", "I can order a simple meal.", 13, 0},
    {"Russian", "\xd0\xaf \xd0\xbc\xd0\xbe\xd0\xb3\xd1\x83", 13, 0},
    {"Chinese", "\xe6\x88\x91\xe8\x83\xbd", 13, 0},
    {"Hindi at 13 px", "\xe0\xa4\xae\xe0\xa5\x81\xe0\xa4\x9d\xe0\xa5\x87", 13, 16},
    {"Hindi at 16 px", "\xe0\xa4\xae\xe0\xa5\x81\xe0\xa4\x9d\xe0\xa5\x87", 16, 20},
    {"Hindi at 26 px", "\xe0\xa4\xae\xe0\xa5\x81\xe0\xa4\x9d\xe0\xa5\x87", 26, 32},
    {"a Devanagari vowel sign alone", "5 \xe0\xa5\x81", 13, 16},
    {"Devanagari Extended", "\xea\xa3\xb2", 13, 16},
    {"a letter of the block before", "\xdf\xbf", 13, 0},
    {"Bengali at 13 px", "\xe0\xa6\x86\xe0\xa6\xae\xe0\xa6\xbf", 13, 16},
    {"Bengali at 18 px", "\xe0\xa6\x86\xe0\xa6\xae\xe0\xa6\xbf", 18, 23},
    {"a Bengali vowel sign alone", "5 \xe0\xa7\x81", 13, 16},
    {"the last Bengali sign", "\xe0\xa7\xbe", 13, 16},
    {"a letter of the block after", "\xe0\xa8\x95", 13, 0},
};

void LinePitchHolds()
{
    for (const PitchCase &pitch : kPitchCases) {
        const int said = LinePitch(pitch.text, pitch.pixelSize);
        Check(said == pitch.pitch,
              std::string("line pitch: ") + pitch.name + " is set " + std::to_string(said)
                  + " px a line, not " + std::to_string(pitch.pitch));
    }
}

// ---- The flow through the windows -------------------------------------------------------------

// What the user clicks and what the windows are asked to do, against what the tests' record of
// the designs says each page's Next leads to (recordedoutcomes.h, from tests/design.json).

using Operations = std::vector<std::string>;

const std::string kNext = "next";

std::string Listed(const std::vector<std::string> &items)
{
    std::string listed;
    for (const std::string &item : items)
        listed += (listed.empty() ? "" : "; ") + item;
    return "[" + listed + "]";
}

std::string NameOf(Window window)
{
    return "Form" + std::to_string(static_cast<int>(window));
}

int Pages()
{
    return static_cast<int>(kRecordedOutcomes.size());
}

Window PageOf(int stage)
{
    return static_cast<Window>(stage);
}

int BoxesOn(int stage)
{
    return static_cast<int>(kRecordedOutcomes[stage - 1].size()) - 1;
}

const std::string &OutcomeOf(int stage, int ticks)
{
    return kRecordedOutcomes[stage - 1][ticks];
}

std::string BoxName(int row)
{
    return "Check" + std::to_string(row);
}

Window WindowAfter(int stage, int ticks)
{
    return OutcomeOf(stage, ticks) == kNext ? PageOf(stage + 1) : Window::Form8;
}

// Next on a page: each of its boxes read once, in order, then the page closed, and only then
// the next page opened, or the result window opened and the level written into its text box.
Operations NextOperations(int stage, int ticks)
{
    const std::string page = NameOf(PageOf(stage));
    Operations operations;
    for (int row = 1; row <= BoxesOn(stage); ++row)
        operations.push_back("read " + page + " " + BoxName(row));
    operations.push_back("close " + page);
    operations.push_back("open " + NameOf(WindowAfter(stage, ticks)));
    if (OutcomeOf(stage, ticks) != kNext)
        operations.push_back("set Form8 Text1 " + OutcomeOf(stage, ticks));
    return operations;
}

// What the window layer wrote down as faults since the last look: a step that did what no
// toolkit would do.
void NoFaults(const std::string &step)
{
    const std::vector<std::string> faults = Recording::TakeFaults();
    Check(faults.empty(), step + ": " + Listed(faults));
}

// What a step did: exactly these window operations in this order, nothing a toolkit would
// refuse, and then one window open, the program still running.
void Did(const std::string &step, const Operations &operations, Window openAfter)
{
    Check(Recording::Operations() == operations,
          step + ": did " + Listed(Recording::Operations()) + ", not " + Listed(operations));
    NoFaults(step);
    std::vector<std::string> open;
    for (const Window window : Recording::OpenWindows())
        open.push_back(NameOf(window));
    Check(open == Operations {NameOf(openAfter)}, step + ": leaves open " + Listed(open));
    Check(!Recording::ProgramEnded(), step + ": ends the program");
    Recording::ForgetOperations();
}

void OpensClear(const std::string &step, int stage)
{
    for (int row = 1; row <= BoxesOn(stage); ++row) {
        Check(Recording::TickBox(PageOf(stage), BoxName(row).c_str()) == 0,
              step + ": page " + std::to_string(stage) + " does not open with " + BoxName(row)
                  + " clear");
    }
}

void Clicked(const std::string &step, Window window, const char *button)
{
    Check(Recording::Click(window, button),
          step + ": a click on " + NameOf(window) + " " + button + " runs no handler");
}

void StartedUp()
{
    Recording::Reset();
    WireButtons(ButtonWirings());
    StartUp();
    Did("start-up", {"open Form0"}, Window::Form0);
}

void GotStarted()
{
    Clicked("Get started", Window::Form0, "Command1");
    Did("Get started", {"close Form0", "open Form1"}, Window::Form1);
    OpensClear("Get started", 1);
}

void AgainClicked(const std::string &step)
{
    Clicked(step, Window::Form8, "Cmd2");
    Did(step, {"close Form8", "open Form1"}, Window::Form1);
    OpensClear(step, 1);
}

// Exit ends the program at once: no window is closed or opened.
void ExitClicked(const std::string &step)
{
    Clicked(step, Window::Form8, "Cmd1");
    Check(Recording::Operations() == Operations {"end"},
          step + ": did " + Listed(Recording::Operations()) + ", not [end]");
    Check(Recording::ProgramEnded(), step + ": the program goes on");
    NoFaults(step);
}

// Which of a page's boxes the user ticks: only the count may matter.
enum class Ticking { FirstBoxes, LastBoxes, AllThenSomeCleared };

const char *Said(Ticking ticking)
{
    switch (ticking) {
    case Ticking::FirstBoxes:
        return "the first boxes";
    case Ticking::LastBoxes:
        return "the last boxes";
    case Ticking::AllThenSomeCleared:
        return "every box, then the later ones cleared";
    }
    return "";
}

void Tick(int stage, int ticks, Ticking ticking)
{
    const int boxes = BoxesOn(stage);
    for (int row = 1; row <= boxes; ++row) {
        const bool ticked = ticking == Ticking::LastBoxes ? row > boxes - ticks : row <= ticks;
        if (ticked || ticking == Ticking::AllThenSomeCleared)
            Recording::SetTickBox(PageOf(stage), BoxName(row).c_str(), true);
    }
    if (ticking == Ticking::AllThenSomeCleared) {
        for (int row = ticks + 1; row <= boxes; ++row)
            Recording::SetTickBox(PageOf(stage), BoxName(row).c_str(), false);
    }
}

// Ticks boxes on the open page and clicks its Next, as the user does; checks what follows.
void Answered(int stage, int ticks, Ticking ticking = Ticking::FirstBoxes,
              const std::string &pass = "")
{
    const std::string step = pass + "Next on page " + std::to_string(stage) + " with "
        + std::to_string(ticks) + " ticked (" + Said(ticking) + ")";
    Tick(stage, ticks, ticking);
    Clicked(step, PageOf(stage), "Cmd1");
    Did(step, NextOperations(stage, ticks), WindowAfter(stage, ticks));
    if (WindowAfter(stage, ticks) == Window::Form8) {
        Check(Recording::Text(Window::Form8, "Text1") == OutcomeOf(stage, ticks),
              step + ": the result window shows '" + Recording::Text(Window::Form8, "Text1") + "'");
    } else {
        OpensClear(step, stage + 1);
    }
}

// Every box ticked on every page before it, as far as the record has the next page follow.
bool ReachedPage(int stage, const std::string &pass = "")
{
    for (int page = 1; page < stage; ++page) {
        if (OutcomeOf(page, BoxesOn(page)) != kNext) {
            Check(false, "flow: the record leads from page " + std::to_string(page) + " nowhere");
            return false;
        }
        Answered(page, BoxesOn(page), Ticking::FirstBoxes, pass);
    }
    return true;
}

// Every cell of the record's outcomes, from start-up through the pages by their Next buttons.
void EveryOutcomeHolds()
{
    Check(Pages() > 0, "flow: the record holds no outcomes");
    for (int stage = 1; stage <= Pages(); ++stage) {
        for (int ticks = 0; ticks <= BoxesOn(stage); ++ticks) {
            for (const Ticking ticking :
                 {Ticking::FirstBoxes, Ticking::LastBoxes, Ticking::AllThenSomeCleared}) {
                StartedUp();
                GotStarted();
                if (ReachedPage(stage))
                    Answered(stage, ticks, ticking);
            }
        }
    }
}

// The highest number of ticks with which a page ends on a result.
int MostTicksForAResult(int stage)
{
    int most = 0;
    for (int ticks = 0; ticks <= BoxesOn(stage); ++ticks) {
        if (OutcomeOf(stage, ticks) != kNext)
            most = ticks;
    }
    return most;
}

// Pass after pass through Again in one run, each ending a page earlier than the one before:
// every page the new pass reaches was answered with every box ticked in the pass before, and
// opens clear; its evaluation counts the new ticks alone. Then Exit ends the program.
void AgainStartsOver()
{
    StartedUp();
    GotStarted();
    for (int stage = Pages(); stage >= 1; --stage) {
        const std::string pass = "pass ending on page " + std::to_string(stage) + ": ";
        if (!ReachedPage(stage, pass))
            return;
        Answered(stage, MostTicksForAResult(stage), Ticking::FirstBoxes, pass);
        AgainClicked(pass + "Again");
    }
    Answered(1, MostTicksForAResult(1), Ticking::FirstBoxes, "the last pass: ");
    ExitClicked("Exit after the passes");
}

// Exit on the first result ends the program at once, closing and opening nothing.
void ExitEndsTheProgram()
{
    StartedUp();
    GotStarted();
    Answered(1, 0);
    ExitClicked("Exit");
}

// EvaluatePage on its own, for every cell: from a flag that holds no value of its own yet.
void PageEvaluationHolds()
{
    for (int stage = 1; stage <= Pages(); ++stage) {
        for (int ticks = 0; ticks <= BoxesOn(stage); ++ticks) {
            const std::string step = "EvaluatePage on page " + std::to_string(stage) + " with "
                + std::to_string(ticks) + " ticked";
            Recording::Reset();
            OpenWindow(PageOf(stage));
            Recording::ForgetOperations();
            Tick(stage, ticks, Ticking::LastBoxes);
            ResultShown resultShown = -1;
            EvaluatePage(static_cast<StageNumber>(stage), resultShown);
            Did(step, NextOperations(stage, ticks), WindowAfter(stage, ticks));
            Check(resultShown == (OutcomeOf(stage, ticks) == kNext ? 0 : 1),
                  step + ": leaves the flag " + std::to_string(resultShown));
        }
    }
}

// The levels as the record has them, lowest first: each page settles the step above those of
// the pages before it.
std::vector<std::string> RecordedLevels()
{
    std::vector<std::string> levels;
    for (const std::vector<std::string> &row : kRecordedOutcomes) {
        for (const std::string &outcome : row) {
            if (outcome != kNext
                && std::find(levels.begin(), levels.end(), outcome) == levels.end())
                levels.push_back(outcome);
        }
    }
    return levels;
}

// RateStage on its own, for every cell, from either flag, and for stages and totals that no
// page has; ShowResult for every level and for codes without one.
void RatingHolds()
{
    for (int stage = 1; stage <= Pages(); ++stage) {
        for (int ticks = 0; ticks <= BoxesOn(stage); ++ticks) {
            for (const ResultShown before : {ResultShown(0), ResultShown(1)}) {
                const std::string step = "RateStage on stage " + std::to_string(stage) + " with "
                    + std::to_string(ticks) + " from flag " + std::to_string(before);
                const std::string &outcome = OutcomeOf(stage, ticks);
                Recording::Reset();
                ResultShown resultShown = before;
                RateStage(static_cast<StageNumber>(stage), ticks, resultShown);
                const Operations expected = outcome == kNext
                    ? Operations {}
                    : Operations {"open Form8", "set Form8 Text1 " + outcome};
                Check(Recording::Operations() == expected,
                      step + ": did " + Listed(Recording::Operations()));
                Check(resultShown == (outcome == kNext ? 0 : 1),
                      step + ": leaves the flag " + std::to_string(resultShown));
                NoFaults(step);
            }
        }
    }
    std::vector<std::pair<int, double>> beyond = {{0, 0}, {-1, 0}, {Pages() + 1, 0}};
    for (int stage = 1; stage <= Pages(); ++stage)
        beyond.emplace_back(stage, BoxesOn(stage) + 1);
    for (const auto &[stage, total] : beyond) {
        Recording::Reset();
        ResultShown resultShown = 1;
        RateStage(static_cast<StageNumber>(stage), total, resultShown);
        Check(Recording::Operations().empty() && resultShown == 0,
              "RateStage on stage " + std::to_string(stage) + " with " + std::to_string(total)
                  + ": did " + Listed(Recording::Operations()) + ", flag "
                  + std::to_string(resultShown));
    }

    const std::vector<std::string> levels = RecordedLevels();
    for (int code = -1; code <= static_cast<int>(levels.size()); ++code) {
        const bool labelled = code >= 0 && code < static_cast<int>(levels.size());
        const std::string label = labelled ? levels[code] : "";
        Recording::Reset();
        ResultShown resultShown = 0;
        ShowResult(static_cast<LevelCode>(code), resultShown);
        const Operations expected = labelled ? Operations {"open Form8", "set Form8 Text1 " + label}
                                             : Operations {"open Form8"};
        Check(Recording::Operations() == expected && resultShown == 1
                  && Recording::Text(Window::Form8, "Text1") == label,
              "ShowResult with code " + std::to_string(code) + ": did "
                  + Listed(Recording::Operations()) + ", flag " + std::to_string(resultShown));
        NoFaults("ShowResult with code " + std::to_string(code));
    }
}

// Which key a browser's key event is, by its value and its physical key's code, as Chromium,
// Firefox and WebKitGTK give them.
void BrowserKeysRead()
{
    const struct
    {
        const char *key;
        const char *code;
        WindowKey read;
    } cases[] = {
        {"Tab", "Tab", WindowKey::Tab},
        {"Unidentified", "Tab", WindowKey::Tab}, // WebKitGTK's Shift+Tab
        {"", "Tab", WindowKey::Tab},
        {"Tab", "", WindowKey::Tab}, // sent again by a screen reader's bridge
        {"Enter", "Enter", WindowKey::Enter},
        {"Enter", "NumpadEnter", WindowKey::Enter},
        {"Unidentified", "NumpadEnter", WindowKey::Enter},
        {" ", "Space", WindowKey::Space},
        {"Unidentified", "Space", WindowKey::Space},
        {" ", "", WindowKey::Space},
        {"a", "Tab", WindowKey::Other}, // a layout that puts another key there
        {"Escape", "Escape", WindowKey::Other},
        {"ArrowDown", "ArrowDown", WindowKey::Other},
        {"Unidentified", "KeyA", WindowKey::Other},
        {"Unidentified", "", WindowKey::Other},
        {"Space", "KeyS", WindowKey::Other},
    };
    for (const auto &test : cases) {
        Check(BrowserKey(test.key, test.code) == test.read,
              std::string("browser key: '") + test.key + "' on '" + test.code + "'");
    }
}

// Tab and Shift+Tab go round a window's Tab order, from wherever the focus is.
void TabGoesRoundTheWindow()
{
    const std::vector<const char *> order = {"Cmd1", "Image1", "Image2"};
    const struct
    {
        const char *from;
        bool backwards;
        const char *to;
    } cases[] = {
        {"Cmd1", false, "Image1"}, {"Image1", false, "Image2"}, {"Image2", false, "Cmd1"},
        {"Cmd1", true, "Image2"},  {"Image2", true, "Image1"},  {"Image1", true, "Cmd1"},
        {"", false, "Cmd1"},       {"", true, "Cmd1"},          {"Label1", false, "Cmd1"},
    };
    for (const auto &test : cases) {
        Check(std::string_view(NextInTabOrder(order, test.from, test.backwards)) == test.to,
              std::string("Tab from '") + test.from + (test.backwards ? "' backwards" : "'"));
    }
    const std::vector<const char *> one = {"Cmd1"};
    Check(std::string_view(NextInTabOrder(one, "Cmd1", false)) == "Cmd1",
          "Tab in a one-control window");
    Check(NextInTabOrder({}, "Cmd1", false) == nullptr, "Tab in a window with no control");
}

// A font of the designs names the design's own family where the system has it, with the stand-ins
// for its language's letters after it, and where the system lacks it the stand-ins alone, so that
// the family is not looked for first.
void FontFamiliesNameTheSystemsOwn()
{
    const auto families = [](const char *family, const char *script, bool systemHasFamily) {
        std::string said;
        for (const char *face : FontFamilies(family, script, systemHasFamily))
            said += std::string(face) + ";";
        return said;
    };
    const struct
    {
        const char *family;
        const char *script;
        bool systemHasFamily;
        const char *families;
    } cases[] = {
        {kMsSansSerif, "Latn", false, "Liberation Sans;DejaVu Sans;"},
        {kMsSansSerif, "Latn", true, "MS Sans Serif;Liberation Sans;DejaVu Sans;"},
        {kArial, "Deva", false, "Noto Sans Devanagari;Liberation Sans;DejaVu Sans;"},
        {kArial, "Deva", true, "Arial;Noto Sans Devanagari;Liberation Sans;DejaVu Sans;"},
        {kVerdana, "Jpan", false, "DejaVu Sans;WenQuanYi Micro Hei;"},
        {kVerdana, "Jpan", true, "Verdana;DejaVu Sans;WenQuanYi Micro Hei;"},
        {"Courier", "Latn", false, "Courier;"},
        {"Courier", "Latn", true, "Courier;"},
    };
    for (const auto &expected : cases) {
        const std::string said
            = families(expected.family, expected.script, expected.systemHasFamily);
        Check(said == expected.families,
              std::string("fonts: ") + expected.family + " in " + expected.script
                  + (expected.systemHasFamily ? ", installed," : ", missing,") + " names " + said);
    }
}

} // namespace

int main()
{
    InputRulesHold();
    LanguageRuleHolds();
    LanguageFormsChooseTheirCatalogue();
    DesktopLanguagesFollowTheEnvironment();
    FitHolds();
    PlacementHolds();
    MovingHolds();
    SecondPressHolds();
    TouchRowsHold();
    SpokenTextsHold();
    FontStandInsHold();
    FontFacesFollowTheScript();
    LinePitchHolds();
    EveryOutcomeHolds();
    AgainStartsOver();
    ExitEndsTheProgram();
    PageEvaluationHolds();
    RatingHolds();
    BrowserKeysRead();
    TabGoesRoundTheWindow();
    FontFamiliesNameTheSystemsOwn();
    if (g_failures != 0) {
        std::printf("%d of the core's rules fail\n", g_failures);
        return 1;
    }
    std::printf("ok: the core's rules hold\n");
    return 0;
}
