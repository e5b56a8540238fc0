// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#include "desktop/fonts.h"

#include "common/fontstandins.h"
#include "content/translatable.h"
#include "desktop/language.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

#ifndef Q_OS_WIN
// Whether the system has a family, as the toolkit's font database knows it, asked once for each
// family, and again only when the fonts the program may use change. The first question reads the
// system's fonts, which the first paint would read anyway; the families are listed once
// (hasFamily would list them and run fontconfig's substitutions for each question, 0.1 ms). A
// family that several foundries make is listed once for each, with its foundry in brackets.
bool SystemHasFamily(const char *family)
{
    static QStringList families;
    static QHash<QString, bool> answers;
    static const bool watching = [] {
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, [] {
            families.clear();
            answers.clear();
        });
        return true;
    }();
    Q_UNUSED(watching);
    const QString name = QString::fromLatin1(family);
    auto answer = answers.constFind(name);
    if (answer == answers.constEnd()) {
        if (families.isEmpty())
            families = QFontDatabase::families();
        const QString withFoundry = name + QLatin1String(" [");
        answer = answers.insert(
            name, std::any_of(families.cbegin(), families.cend(), [&](const QString &listed) {
                return listed.compare(name, Qt::CaseInsensitive) == 0
                    || listed.startsWith(withFoundry, Qt::CaseInsensitive);
            }));
    }
    return *answer;
}
#endif

} // namespace

QFont DesignFont(const char *family, double points, bool bold)
{
#ifdef Q_OS_WIN
    // Windows has the designs' families, or faces of its own that its font mapper gives them.
    QFont font(QString::fromLatin1(family));
#else
    QStringList families;
    for (const char *face : FontFamilies(family, ProgramScript(), SystemHasFamily(family)))
        families.append(QString::fromLatin1(face));
    QFont font(families);
#endif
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
    // Every text of the pages and the result window in its own font, in the program's language,
    // drawn as on screen (32-bit pixels without alpha, the X11 backing store's format), so that
    // their faces are open and their letters drawn. Where the language's script has a face of its
    // own, every printable character of ASCII and Latin-1 in each of those fonts first, which
    // opens the designs' own faces beside it; a Latin, Greek or Cyrillic text is drawn whole by
    // the designs' faces, and the extra letters would only fill the glyph caches (0.2 MiB).
    const QFont fonts[] = {
        DesignFont(kArial, 12, true),
        DesignFont(kMsSansSerif, 9.75),
        DesignFont(kMsSansSerif, 13.5, true),
        DesignFont(kMsSansSerif, 18, true),
    };
    QImage image(8, 8, QImage::Format_RGB32);
    QPainter painter(&image);
    const std::string script = ProgramScript();
    if (script != "Latn" && script != "Grek" && script != "Cyrl") {
        QString sample;
        for (char16_t c = u' '; c <= u'\u00ff'; ++c) {
            if (QChar(c).isPrint())
                sample += QChar(c);
        }
        for (const QFont &font : fonts) {
            painter.setFont(font);
            painter.drawText(0, 8, sample);
        }
    }
    for (int window = static_cast<int>(Window::Form1); window < kWindowCount; ++window) {
        const WindowDesign &design = DesignOf(static_cast<Window>(window));
        for (const ControlDesign &control : design.controls) {
            if (!control.text
                || (control.kind != ControlKind::Label && control.kind != ControlKind::PushButton))
                continue;
            std::string text = Translate(design.context, control.text);
            if (control.argument)
                text = Filled(text, "%1", control.argument);
            // A button has its window's font.
            painter.setFont(control.kind == ControlKind::Label ? DesignFont(control.font)
                                                               : DefaultFont());
            painter.drawText(0, 8, QString::fromStdString(text));
        }
    }
}
