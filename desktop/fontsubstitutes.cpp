// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#include "desktop/fontsubstitutes.h"

#include "windows/fonts.h"

#include <QFont>
#include <QString>
#include <QStringList>

void InstallFontSubstitutes()
{
    // Liberation Sans has Arial's metrics; DejaVu Sans was drawn after Verdana's wide shapes.
    // Letters a face lacks come from the next: Arabic from DejaVu Sans, Chinese from WenQuanYi
    // Micro Hei and Hindi from Noto Sans Devanagari, before any other face the desktop may have.
    const QString liberation = QStringLiteral("Liberation Sans");
    const QString dejaVu = QStringLiteral("DejaVu Sans");
    const QString chinese = QStringLiteral("WenQuanYi Micro Hei");
    const QString devanagari = QStringLiteral("Noto Sans Devanagari");
    QFont::insertSubstitutions(QString::fromLatin1(kArial),
                               {liberation, dejaVu, chinese, devanagari});
    QFont::insertSubstitutions(QString::fromLatin1(kMsSansSerif),
                               {liberation, dejaVu, chinese, devanagari});
    QFont::insertSubstitutions(QString::fromLatin1(kVerdana), {dejaVu, chinese, devanagari});
}
