// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// The pictures the program ships, read through Qt's own image readers.

#include <QImageReader>
#include <QTest>

#include <set>

namespace {

// The kinds of colouring that Shows can recognise. They are rough proportions, not exact palettes,
// so a picture may be redrawn within them.
enum class Look { Yellow, Red, RedAndWhite };

// Judges a picture by counting its strong colours. The ranges do not overlap, so a pixel counts
// for one colour at most, and shades in between count for none: pure yellow (255, 255, 0) is
// yellow, but (128, 128, 0) is nothing.
bool Shows(const QImage &image, Look look)
{
    int yellow = 0, red = 0, white = 0, black = 0, opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Pixels less than half opaque are left out of every count, so the shares below are of
            // the visible drawing and not of the whole canvas.
            if (qAlpha(p) < 128)
                continue;
            ++opaque;
            yellow += qRed(p) > 200 && qGreen(p) > 170 && qBlue(p) < 110;
            red += qRed(p) > 150 && qGreen(p) < 80 && qBlue(p) < 80;
            white += qRed(p) > 230 && qGreen(p) > 230 && qBlue(p) > 230;
            black += qRed(p) < 40 && qGreen(p) < 40 && qBlue(p) < 40;
        }
    }
    switch (look) {
    case Look::Yellow: // mostly yellow, drawn in black
        // With 600 opaque pixels, more than 200 must be yellow, and one black pixel is enough. A
        // fully transparent picture fails, since 0 is not greater than 0; the same holds for the
        // other looks.
        return yellow > opaque / 3 && black > 0;
    case Look::Red:
        return red > opaque / 3 && white > 0;
    case Look::RedAndWhite:
        // White must be a real part of the picture here: with 600 opaque pixels, more than 60.
        // Look::Red is content with a single white pixel.
        return red > opaque / 3 && white > opaque / 10;
    }
    return false;
}

} // namespace

// Both tests read the pictures from the program's resources and open no window. The first holds
// each file against its expected format, sizes, colours and look; the second makes sure that the
// emblem cannot be mistaken for one of the icons.
class PicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void picture_data();
    void picture();
    void emblemAndIconsDiffer_data();
    void emblemAndIconsDiffer();
};

void PicturesTest::picture_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QList<QSize>>("sizes");
    QTest::addColumn<int>("colours");
    QTest::addColumn<bool>("transparentGround");
    QTest::addColumn<Look>("look");

    // The order counts, as the sizes are compared in the order in which the file holds them.
    const QList<QSize> iconSizes = {QSize(32, 32), QSize(16, 16)};
    QTest::newRow("application icon: smiling face")
        << ":/content/images/smiley.ico" << QByteArray("ico") << iconSizes << 16 << true
        << Look::Yellow;
    QTest::newRow("result window icon: ruled sheet")
        << ":/content/images/sheet.ico" << QByteArray("ico") << iconSizes << 16 << true
        << Look::Yellow;
    QTest::newRow("start window icon: tick mark")
        << ":/content/images/tickmark.ico" << QByteArray("ico") << iconSizes << 16 << true
        << Look::RedAndWhite;
    QTest::newRow("start window icon, larger")
        << ":/content/images/tickmark-64.ico" << QByteArray("ico") << QList<QSize> {QSize(64, 64)}
        << 16 << true << Look::RedAndWhite;
    QTest::newRow("emblem") << ":/content/images/emblem.ico" << QByteArray("ico") << iconSizes << 16
                            << true << Look::RedAndWhite;
    QTest::newRow("banner") << ":/content/images/banner.gif" << QByteArray("gif")
                            << QList<QSize> {QSize(106, 33)} << 256 << true << Look::Red;
}

void PicturesTest::picture()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, format);
    QFETCH(QList<QSize>, sizes);
    QFETCH(int, colours);
    QFETCH(bool, transparentGround);
    QFETCH(Look, look);

    QImageReader reader(path);
    QCOMPARE(reader.format(), format);
    QList<QSize> found;
    // The reader stands at the first image from the start, so it is read before any jump. The loop
    // ends at one image more than expected, which is enough to make the lists differ and keeps the
    // loop finite.
    do {
        // One common format gives every picture an alpha channel, whatever its own palette. A
        // failed read stays null through the conversion, so the next check still catches it.
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        found << image.size();
        std::set<QRgb> distinct;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                distinct.insert(image.pixel(x, y));
        }
        // Alpha is part of each value, so the transparent ground may add one to the drawing's
        // colours: a 16-colour icon may show 17.
        QVERIFY2(int(distinct.size()) <= colours + 1, qPrintable(QString::number(distinct.size())));
        if (transparentGround)
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QVERIFY(Shows(image, look));
    } while (reader.jumpToNextImage() && found.size() < sizes.size() + 1);
    QCOMPARE(found, sizes);
}

// Plainly different to the eye: a good part of the two pictures is not alike, not a pixel or two.
void PicturesTest::emblemAndIconsDiffer_data()
{
    QTest::addColumn<QString>("icon");
    QTest::newRow("start window icon") << ":/content/images/tickmark.ico";
    QTest::newRow("application icon") << ":/content/images/smiley.ico";
    QTest::newRow("result window icon") << ":/content/images/sheet.ico";
}

void PicturesTest::emblemAndIconsDiffer()
{
    QFETCH(QString, icon);
    const QImage emblem = QImage(QStringLiteral(":/content/images/emblem.ico"))
                              .convertToFormat(QImage::Format_ARGB32);
    const QImage other = QImage(icon).convertToFormat(QImage::Format_ARGB32);
    // Must come before the loop, which uses the emblem's coordinates to read both pictures.
    QCOMPARE(other.size(), emblem.size());
    int unlike = 0;
    for (int y = 0; y < emblem.height(); ++y) {
        for (int x = 0; x < emblem.width(); ++x) {
            const QRgb a = emblem.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            const bool seen = qAlpha(a) >= 128;
            // A pixel is unlike if only one picture shows it, or if both do and their grey and red
            // values together differ by more than 96. Pure red has grey 87 and pure yellow 215,
            // with equal red, so they differ by 128 and count. Where both are transparent, the
            // hidden colours are ignored.
            if (seen != (qAlpha(b) >= 128)
                || (seen && qAbs(qGray(a) - qGray(b)) + qAbs(qRed(a) - qRed(b)) > 96))
                ++unlike;
        }
    }
    const int pixels = emblem.width() * emblem.height();
    // At 32 by 32 there are 1024 pixels, so at least 204 must be unlike.
    QVERIFY2(unlike >= pixels / 5,
             qPrintable(QStringLiteral("%1 of %2 pixels differ").arg(unlike).arg(pixels)));
}

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
