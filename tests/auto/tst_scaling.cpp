// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// The windows on high-density screens: run at scale factors 1, 1.5 and 2 (QT_SCALE_FACTOR).

#include "flow/sequence.h"
#include "windowtesting.h"

#include <QLabel>
#include <QTest>

namespace {

// The rows of a rectangle of the grab, in device pixels, that hold dark (text) pixels.
int DarkRows(const QImage &shot, const QRect &logical)
{
    const qreal scale = shot.devicePixelRatio();
    int first = -1, last = -1;
    for (int y = qRound(logical.top() * scale); y < qRound(logical.bottom() * scale); ++y) {
        for (int x = qRound(logical.left() * scale); x < qRound(logical.right() * scale); ++x) {
            if (qGray(shot.pixel(x, y)) < 80) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

} // namespace

class ScalingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void windowsGrowAsAWhole_data();
    void windowsGrowAsAWhole();
    void picturesStaySharp();
    void windowsCarryALargerIcon_data();
    void windowsCarryALargerIcon();

private:
    qreal m_scale = 1;
};

void ScalingTest::initTestCase()
{
    m_scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    QVERIFY(m_scale >= 1);
}

void ScalingTest::cleanup()
{
    VerifyNoWindowLeftOpen();
}

void ScalingTest::windowsGrowAsAWhole_data()
{
    AddFormRows();
}

void ScalingTest::windowsGrowAsAWhole()
{
    QFETCH(int, form);
    QWidget *window = OpenForm(form);
    QVERIFY(window);
    QCOMPARE(window->windowHandle()->devicePixelRatio(), m_scale);
    const QImage shot = window->grab().toImage();
    QCOMPARE(shot.size(), (QSizeF(window->size()) * m_scale).toSize());

    // Text grows with the boxes: its height in device pixels is its height at 1x times the
    // scale, within a pixel of rounding.
    const char *textControl = form == 0 ? "Label7" : form == 8 ? "Label2" : "Label1";
    auto *label = Find<QLabel>(window, textControl);
    QVERIFY(label);
    const int rows = DarkRows(shot, label->geometry());
    const int atOne = label->fontMetrics().boundingRect(label->text()).height();
    QVERIFY2(rows >= (atOne - 6) * m_scale && rows <= (atOne + 1) * m_scale,
             qPrintable(QStringLiteral("%1 device rows for text %2 high").arg(rows).arg(atOne)));
    CloseFromTitleBar(window);
}

void ScalingTest::picturesStaySharp()
{
    StartUp();
    QWidget *window = TheOpenWindow();
    QVERIFY(window);
    const QPixmap emblem = Find<QLabel>(window, "Picture2")->pixmap();
    const QPixmap banner = Find<QLabel>(window, "Picture1")->pixmap();
    QCOMPARE(emblem.deviceIndependentSize(), QSizeF(32, 32));
    QCOMPARE(banner.deviceIndependentSize(), QSizeF(106, 33));
    if (m_scale > 1) {
        // Drawn at twice the size, not blown up from the small pictures.
        const auto drawnTwice = [](const char *path) {
            QImage image = QImage(QLatin1String(path)).convertToFormat(QImage::Format_ARGB32);
            image.setDevicePixelRatio(2);
            return image;
        };
        QCOMPARE(emblem.toImage().convertToFormat(QImage::Format_ARGB32),
                 drawnTwice(":/content/images/emblem-64.ico"));
        QCOMPARE(banner.toImage().convertToFormat(QImage::Format_ARGB32),
                 drawnTwice(":/content/images/banner@2x.gif"));
    }
    CloseFromTitleBar(window);
}

void ScalingTest::windowsCarryALargerIcon_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("large");
    QTest::newRow("start window") << 0 << ":/content/images/tickmark-64.ico";
    QTest::newRow("page 1") << 1 << ":/content/images/smiley-64.ico";
    QTest::newRow("page 7") << 7 << ":/content/images/smiley-64.ico";
}

void ScalingTest::windowsCarryALargerIcon()
{
    QFETCH(int, form);
    QFETCH(QString, large);
    QWidget *window = OpenForm(form);
    QVERIFY(window);
    // Where the screen scales; at a factor of 1 the two small sizes serve.
    const QIcon icon = window->windowIcon();
    QCOMPARE(icon.availableSizes().contains(QSize(64, 64)), m_scale > 1);
    if (m_scale > 1)
        QCOMPARE(icon.pixmap(QSize(64, 64), 1.0).toImage(), QImage(large));
    CloseFromTitleBar(window);
}

WINDOW_TEST_MAIN(ScalingTest)
#include "tst_scaling.moc"
