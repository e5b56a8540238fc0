// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#pragma once

// The lines of the start window, top to bottom.
struct Credits
{
    const char *dedication;
    const char *creditOpening; // the credit sentence: opening words,
    const char *authors; // the authors' name,
    const char *creditClosing; // and one closing word
    const char *bannerLettering; // what the banner picture reads
    const char *edition;
    const char *date;
    const char *contactHeading;
    const char *contact;
};

const Credits &StartCredits();

// The program's version, as the edition line shows it.
const char *ProgramVersion();
