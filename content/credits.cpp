// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#include "content/credits.h"

#ifndef SELF_RATING_VERSION
#error "SELF_RATING_VERSION is set by the build"
#endif

namespace {

constexpr Credits kCredits = {
    .dedication = "For learners everywhere",
    .creditOpening = "Brought to you by the",
    .authors = "Self-rating Team",
    .creditClosing = "crew.",
    .bannerLettering = "SPEAK UP",
    .edition = "Free edition " SELF_RATING_VERSION,
    .date = "Dec 2026",
    .contactHeading = "CONTACT",
    .contact = "E-mail: us@example.org",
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
