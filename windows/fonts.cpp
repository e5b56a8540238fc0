// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#include "windows/fonts.h"

#include <cmath>

void InstallFontSubstitutes()
{
    // Liberation Sans has Arial's metrics; DejaVu Sans was drawn after Verdana's wide shapes.
    QFont::insertSubstitution(QString::fromLatin1(kArial), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QString::fromLatin1(kMsSansSerif), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QString::fromLatin1(kVerdana), QStringLiteral("DejaVu Sans"));
}

QFont DesignFont(const char *family, double points, bool bold)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

QFont DefaultFont()
{
    return DesignFont(kMsSansSerif, 8);
}
