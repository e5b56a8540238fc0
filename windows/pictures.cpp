// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#include "windows/pictures.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>

namespace {

using Decoded = QHash<QString, QList<QPixmap>>;

// The window icons at their usual sizes are decoded together, while the start window is built,
// so that a click that opens a page or the result window decodes nothing.
constexpr const char *kWindowIcons[] = {
    ":/content/images/tickmark.ico",
    ":/content/images/smiley.ico",
    ":/content/images/sheet.ico",
};

QList<QPixmap> Decode(const QString &file)
{
    QList<QPixmap> images;
    // Named by its ending, so that the reader goes straight to its format's handler instead of
    // asking every image plugin whether it can read the file.
    QImageReader reader(file, QFileInfo(file).suffix().toLatin1());
    do {
        const QImage image = reader.read();
        if (!image.isNull())
            images << QPixmap::fromImage(image);
    } while (reader.jumpToNextImage());
    return images;
}

Decoded *decoded = nullptr;

const QList<QPixmap> &ImagesOf(const QString &file)
{
    if (!decoded) {
        decoded = new Decoded;
        // Freed with the application, while pixmaps can still be destroyed.
        qAddPostRoutine([] {
            delete decoded;
            decoded = nullptr;
        });
        for (const char *icon : kWindowIcons)
            decoded->insert(QLatin1String(icon), Decode(QLatin1String(icon)));
    }
    auto found = decoded->find(file);
    if (found == decoded->end())
        found = decoded->insert(file, Decode(file));
    return *found;
}

} // namespace

QIcon IconOf(const QStringList &files)
{
    QIcon icon;
    for (const QString &file : files) {
        for (const QPixmap &image : ImagesOf(file))
            icon.addPixmap(image);
    }
    return icon;
}

QPixmap Picture(const QString &normal, const QString &twice, qreal devicePixelRatio)
{
    if (devicePixelRatio <= 1)
        return ImagesOf(normal).value(0);
    QPixmap large = ImagesOf(twice).value(0);
    large.setDevicePixelRatio(2);
    return large;
}
