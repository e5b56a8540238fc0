// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#pragma once

// The lines of the start window, top to bottom, as source texts of the "StartWindow"
// translation context. "%1" stands for what the line fills in: the version, the address, the
// banner's lettering.
struct Credits
{
    const char *dedication;
    const char *creditOpening; // the credit sentence: opening words,
    const char *authors; // the authors' name,
    const char *creditClosing; // and one closing word
    const char *bannerName; // the banner picture's name for screen readers, with its lettering
    const char *bannerLettering; // what the banner picture reads, in every language
    const char *edition; // with the version
    const char *date;
    const char *contactHeading;
    const char *contact; // with the address
    const char *address;
};

const Credits &StartCredits();

// The program's version, as the edition line shows it.
const char *ProgramVersion();
