// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#include "desktop/fontsubstitutes.h"

#include "rules/fontstandins.h"

#include <QFont>
#include <QString>
#include <QStringList>

void InstallFontSubstitutes()
{
    for (const FontStandIn &standIn : AllFontStandIns()) {
        QStringList faces;
        for (const char *face : standIn.faces)
            faces.append(QString::fromLatin1(face));
        QFont::insertSubstitutions(QString::fromLatin1(standIn.family), faces);
    }
}
