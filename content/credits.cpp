// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#include "content/credits.h"

#include "content/translatable.h"

#ifndef SELF_RATING_VERSION
#error "SELF_RATING_VERSION is set by the build"
#endif

namespace {

constexpr Credits kCredits = {
    //: Top line, between the two emblems: one line of 152 px, 11 px Liberation Sans.
    .dedication = QT_TRANSLATE_NOOP("StartWindow", "For learners everywhere"),
    //: The credit sentence runs over three labels, read top to bottom: these opening words (one
    //: line of 169 px, 11 px Liberation Sans), the team's name in large type, and a closing word
    //: (33 px). Write the three so that they read as one sentence in your language.
    .creditOpening = QT_TRANSLATE_NOOP("StartWindow", "Brought to you by the"),
    //: The team's name, the middle of the credit sentence: one line of 241 px in 21 px DejaVu
    //: Sans (Verdana 15.75 pt). Keep it, or write it the way your language would.
    .authors = QT_TRANSLATE_NOOP("StartWindow", "Self-rating Team"),
    //: The word that closes the credit sentence, under the team's name: one line of 33 px, 11 px
    //: Liberation Sans, about five letters. Where your language needs no closing word, end the
    //: sentence on a full stop.
    .creditClosing = QT_TRANSLATE_NOOP("StartWindow", "crew."),
    //: What a screen reader says for the banner picture; %1 is its lettering, which stays as
    //: drawn, in English.
    .bannerName = QT_TRANSLATE_NOOP("StartWindow", "Banner: %1"),
    .bannerLettering = "SPEAK UP",
    //: %1 is the version number. One line of 105 px, 11 px Liberation Sans, left of the date.
    .edition = QT_TRANSLATE_NOOP("StartWindow", "Free edition %1"),
    //: Month and year of this edition: one line of 73 px, 11 px Liberation Sans.
    .date = QT_TRANSLATE_NOOP("StartWindow", "Dec 2026"),
    //: One word over the e-mail line, in capitals where the script has them: one line of 57 px,
    //: 11 px Liberation Sans.
    .contactHeading = QT_TRANSLATE_NOOP("StartWindow", "CONTACT"),
    //: %1 is the e-mail address. One line of 129 px, 11 px Liberation Sans.
    .contact = QT_TRANSLATE_NOOP("StartWindow", "E-mail: %1"),
    .address = "us@example.org",
};

} // namespace

const Credits &StartCredits()
{
    return kCredits;
}

const char *ProgramVersion()
{
    return SELF_RATING_VERSION;
}
