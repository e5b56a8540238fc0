// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#include "desktop/fontsubstitutes.h"

#include "windows/fonts.h"

#include <QFont>

void InstallFontSubstitutes()
{
    // Liberation Sans has Arial's metrics; DejaVu Sans was drawn after Verdana's wide shapes.
    QFont::insertSubstitution(QString::fromLatin1(kArial), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QString::fromLatin1(kMsSansSerif), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QString::fromLatin1(kVerdana), QStringLiteral("DejaVu Sans"));
}
