#include "windows/pictures.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>

namespace {

using Decoded = QHash<QString, QList<QPixmap>>;

// Freed with the application, while pixmaps can still be destroyed.
Decoded &Cache()
{
    static Decoded *cache = [] {
        qAddPostRoutine([] { delete cache; cache = nullptr; });
        return new Decoded;
    }();
    return *cache;
}

const QList<QPixmap> &ImagesOf(const QString &file)
{
    Decoded &cache = Cache();
    auto found = cache.find(file);
    if (found == cache.end()) {
        QList<QPixmap> images;
        // Named by its ending, so that the reader goes straight to its format's handler
        // instead of asking every image plugin whether it can read the file.
        QImageReader reader(file, QFileInfo(file).suffix().toLatin1());
        do {
            const QImage image = reader.read();
            if (!image.isNull())
                images << QPixmap::fromImage(image);
        } while (reader.jumpToNextImage());
        found = cache.insert(file, images);
    }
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
