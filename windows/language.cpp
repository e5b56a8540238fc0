// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#include "windows/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <memory>

namespace {

QPointer<QTranslator> g_translation;
QPointer<QTranslator> g_toolkitTranslation;

} // namespace

QLocale DesktopLocale()
{
#ifndef Q_OS_WIN
    // Qt reads LANGUAGE first, whatever the messages locale says.
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        if (value.isEmpty())
            continue;
        const QByteArray name = value.split('.').constFirst();
        if (name == "C" || name == "POSIX")
            return QLocale::c();
        break;
    }
#endif
    return QLocale();
}

QString InstallTranslations(const QLocale &locale)
{
    auto translation = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!translation->load(locale, QStringLiteral("self-rating"), QStringLiteral("_"),
                           QStringLiteral(":/i18n")))
        return QString();

    // Qt's catalogue for the language the program speaks, not for the desktop's first choice:
    // with no translation of the program's own, the windows stay English through and through.
    auto toolkitTranslation = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (toolkitTranslation->load(QLocale(translation->language()), QStringLiteral("qtbase"),
                                 QStringLiteral("_"),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(toolkitTranslation.get());
        g_toolkitTranslation = toolkitTranslation.release();
    }
    QCoreApplication::installTranslator(translation.get());
    g_translation = translation.release();
    return g_translation->language();
}

void RemoveTranslations()
{
    delete g_translation;
    delete g_toolkitTranslation;
}
