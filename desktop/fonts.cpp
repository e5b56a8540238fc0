// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#include "desktop/fonts.h"

#include <QImage>
#include <QPainter>

#include <cmath>

QFont DesignFont(const char *family, double points, bool bold)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

QFont DesignFont(const FontDesign &font)
{
    return DesignFont(font.family, font.points, font.bold);
}

QFont DefaultFont()
{
    return DesignFont(kDefaultFont);
}

void PrepareLaterFonts()
{
    // Every printable character of ASCII and Latin-1, in each font that only the pages and the
    // result window use, drawn as on screen (32-bit pixels without alpha, the X11 backing
    // store's format).
    QString sample;
    for (char16_t c = u' '; c <= u'\u00ff'; ++c) {
        if (QChar(c).isPrint())
            sample += QChar(c);
    }
    const QFont fonts[] = {
        DesignFont(kArial, 12, true),
        DesignFont(kMsSansSerif, 9.75),
        DesignFont(kMsSansSerif, 13.5, true),
        DesignFont(kMsSansSerif, 18, true),
    };
    QImage image(8, 8, QImage::Format_RGB32);
    QPainter painter(&image);
    for (const QFont &font : fonts) {
        painter.setFont(font);
        painter.drawText(0, 8, sample);
    }
}
