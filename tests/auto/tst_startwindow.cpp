// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// The start window: credits, emblem and banner at their places, and the keys on its pictures.

#include "content/credits.h"
#include "flow/sequence.h"
#include "windowtesting.h"

#include <QFontInfo>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace {

// Runs the start-up and returns the window it leaves open. A caller checks the result for null
// before using it.
QWidget *OpenStart()
{
    StartUp();
    return TheOpenWindow();
}

// Labels that hold text. The three pictures are labels too, but they show pixmaps and take the
// focus, so the checks on text and focus policy made over this list would fail for them.
const char *const kLabels[]
    = {"Label7", "Label1", "Label2", "Label3", "Label8", "Label5", "Label6", "Label4"};

} // namespace

// Each test opens its own start window and closes it at the end, so no test depends on another's
// window or focus.
class StartWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void design();
    void credits();
    void creditsFit();
    void pictures();
    void picturesAreUnscaledFromTheCorner();
    void focusCycle();
    void keysOnPictures();
    void focusedPictureLooksTheSame();
};

void StartWindowTest::cleanup()
{
    // Qt Test calls cleanup() after every test function, even one that a failed check ended before
    // its closing call.
    VerifyNoWindowLeftOpen();
}

void StartWindowTest::design()
{
    const RecordedWindow &design = DesignOfWindow(0);
    QWidget *window = OpenStart();
    QVERIFY(window);
    QCOMPARE(window->objectName(), QStringLiteral("Form0"));
    QCOMPARE(window->windowTitle(), design.title);
    QCOMPARE(window->geometry(), DesignPixels(design));
    // Equal limits would mean a fixed size; the resize further down needs a window that can
    // change.
    QVERIFY(window->minimumSize() != window->maximumSize());
    const QList<QSize> iconSizes = window->windowIcon().availableSizes();
    QVERIFY(iconSizes.contains(QSize(16, 16)) && iconSizes.contains(QSize(32, 32)));
    // Asking at a ratio of 1.0 gives 32 by 32 real pixels whatever the screen's scale, so the
    // image can match the file's.
    QCOMPARE(window->windowIcon().pixmap(QSize(32, 32), 1.0).toImage(),
             QImage(QStringLiteral(":/content/images/tickmark.ico")));

    const QList<QWidget *> children = window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // Compared before the loop, because each child's index is also used to look up its design
    // record.
    QCOMPARE(children.size(), std::ssize(design.controls));
    for (qsizetype index = 0; index < children.size(); ++index) {
        const RecordedControl &control = design.controls[index];
        // Made top to bottom, so each overlapping box lies over the one above it.
        QCOMPARE(children[index]->objectName(), control.name);
        // The meta-object names the control's own class, so a subclass with its own Q_OBJECT fails
        // here although a cast to its base would succeed.
        QCOMPARE(children[index]->metaObject()->className(), control.kind);
        QCOMPARE(children[index]->geometry(), DesignPixels(control));
    }

    for (const char *name : kLabels) {
        auto *label = Find<QLabel>(window, name);
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        // QFontInfo reports the font found by matching, not the one asked for, so a missing family
        // shows up here.
        const QFontInfo font(label->font());
        const RecordedFont &designed = DesignOfControl(0, name).font;
        QCOMPARE(font.family(), designed.family);
        QCOMPARE(font.pixelSize(), designed.pixels);
        QCOMPARE(font.bold(), designed.bold);
        if (designed.family != design.font.family || designed.pixels != design.font.pixels) {
            QVERIFY(label->font() != window->font());
        } else {
            QCOMPARE(label->font(), window->font());
        }
    }

    auto *button = Find<QPushButton>(window, "Command1");
    QCOMPARE(button->text(), DesignOfControl(0, "Command1").text);
    QCOMPARE(button->font(), window->font());
    // In a dialog, either property could let Return press this button while the focus is
    // elsewhere.
    QVERIFY(!button->isDefault() && !button->autoDefault());
    QVERIFY(button->toolTip().isEmpty());
    // The tests that press Tab count on this start: one Tab from the button reaches Picture1.
    QCOMPARE(FocusName(), QStringLiteral("Command1"));

    // The button must keep its designed place when the window changes size; a layout would move
    // it.
    window->resize(600, 500);
    QCOMPARE(button->geometry(), DesignPixels(DesignOfControl(0, "Command1")));
    CloseFromTitleBar(window);
}

void StartWindowTest::credits()
{
    QWidget *window = OpenStart();
    QVERIFY(window);
    const auto text = [window](const char *name) { return Find<QLabel>(window, name)->text(); };

    for (const char *name : kLabels)
        QVERIFY2(!text(name).trimmed().isEmpty(), name);
    // One sentence in three pieces, ending on a single word.
    const QString sentence = text("Label1") + ' ' + text("Label2") + ' ' + text("Label3");
    QVERIFY2(sentence.endsWith('.'), qPrintable(sentence));
    QVERIFY(!text("Label3").contains(' '));
    QVERIFY(text("Label8").contains(QString::fromLatin1(ProgramVersion())));
    // Equal to its own upper case means no small letters; with the next check, the text is one
    // word in capitals.
    QCOMPARE(text("Label6"), text("Label6").toUpper());
    QVERIFY(!text("Label6").contains(' '));
    // Text may stand before the match, but the pattern is tied to the end, so even a full stop
    // after it fails.
    static const QRegularExpression address(
        QStringLiteral("[A-Za-z0-9._-]+@example\\.(org|com|net)$"));
    QVERIFY2(text("Label4").contains(address), qPrintable(text("Label4")));
    CloseFromTitleBar(window);
}

void StartWindowTest::creditsFit()
{
    QWidget *window = OpenStart();
    QVERIFY(window);
    for (const char *name : kLabels) {
        // The helper returns an empty string for a text that fits; otherwise its result serves as
        // the failure message.
        const QString unfit = TextThatDoesNotFit(Find<QLabel>(window, name));
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit));
    }
    CloseFromTitleBar(window);
}

void StartWindowTest::pictures()
{
    QWidget *window = OpenStart();
    QVERIFY(window);
    const QPixmap left = Find<QLabel>(window, "Picture2")->pixmap();
    const QPixmap right = Find<QLabel>(window, "Picture3")->pixmap();
    // Checked first, since two missing pictures would also compare equal.
    QVERIFY(!left.isNull());
    QCOMPARE(left.toImage(), right.toImage());
    // This size is pixels divided by the ratio: 64 pixels at a ratio of 2 still count as 32.
    QCOMPARE(left.deviceIndependentSize(), QSizeF(32, 32));
    const QPixmap banner = Find<QLabel>(window, "Picture1")->pixmap();
    QCOMPARE(banner.deviceIndependentSize(), QSizeF(106, 33));

    // At a scale factor of 1, the very pictures shipped; tst_scaling covers larger factors.
    if (left.devicePixelRatio() == 1) {
        QImageReader emblem(QStringLiteral(":/content/images/emblem.ico"));
        QCOMPARE(emblem.format(), QByteArray("ico"));
        // Both images are brought to one pixel format, so colours and alpha are compared, not the
        // way each is stored.
        QCOMPARE(left.toImage().convertToFormat(QImage::Format_ARGB32),
                 emblem.read().convertToFormat(QImage::Format_ARGB32));
        QImageReader gif(QStringLiteral(":/content/images/banner.gif"));
        QCOMPARE(gif.format(), QByteArray("gif"));
        QCOMPARE(banner.toImage().convertToFormat(QImage::Format_ARGB32),
                 gif.read().convertToFormat(QImage::Format_ARGB32));
    }
    for (const char *name : {"Picture1", "Picture2", "Picture3"}) {
        auto *area = Find<QLabel>(window, name);
        QCOMPARE(area->frameShape(), QFrame::NoFrame);
        // Scaling would stretch the picture to its area, and a frame would push it in from the
        // corner.
        QVERIFY(!area->hasScaledContents());
    }
    CloseFromTitleBar(window);
}

void StartWindowTest::picturesAreUnscaledFromTheCorner()
{
    if (qApp->devicePixelRatio() != 1)
        QSKIP("pixel for pixel at a scale factor of 1; tst_scaling covers larger factors");
    QWidget *window = OpenStart();
    QVERIFY(window);
    const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QColor background = window->palette().color(QPalette::Window);

    // The emblem stands in the area's top-left 32 pixels; the rest of the area is background.
    auto *area = Find<QLabel>(window, "Picture2");
    const QImage emblem = QImage(QStringLiteral(":/content/images/emblem.ico"))
                              .convertToFormat(QImage::Format_ARGB32);
    // The area's position is relative to the window, as are the grabbed image's pixels, and at a
    // ratio of 1 the two units agree.
    const QPoint origin = area->geometry().topLeft();
    for (int y = 0; y < area->height(); ++y) {
        for (int x = 0; x < area->width(); ++x) {
            const QColor seen = shot.pixelColor(origin + QPoint(x, y));
            // Guards the pixel lookups below: at x = 32 in a 32-pixel-wide emblem this is false,
            // and both conditions stop before reading outside the image.
            const bool inPicture = x < emblem.width() && y < emblem.height();
            if (inPicture && qAlpha(emblem.pixel(x, y)) == 255)
                QCOMPARE(seen.rgb(), emblem.pixel(x, y) | 0xff000000);
            else if (!inPicture || qAlpha(emblem.pixel(x, y)) == 0)
                QCOMPARE(seen, background);
        }
    }

    // The banner, two pixels wider than its area, shows up to the area's right edge and is cut
    // there: beyond the edge, where the banner's last columns would fall, lies the background.
    auto *bannerArea = Find<QLabel>(window, "Picture1");
    const QImage banner = QImage(QStringLiteral(":/content/images/banner.gif"))
                              .convertToFormat(QImage::Format_ARGB32);
    // With the banner 106 pixels wide, the area is 104, and columns 104 and 105 are the ones cut
    // off.
    QCOMPARE(banner.width(), bannerArea->width() + 2);
    const QPoint corner = bannerArea->geometry().topLeft();
    // Counts the opaque banner pixels past the edge. At zero the loop would have passed without
    // testing the cut.
    int cut = 0;
    for (int y = 0; y < qMin(banner.height(), bannerArea->height()); ++y) {
        for (int x = 0; x < banner.width(); ++x) {
            if (qAlpha(banner.pixel(x, y)) != 255)
                continue;
            const QColor seen = shot.pixelColor(corner + QPoint(x, y));
            if (x < bannerArea->width()) {
                QCOMPARE(seen.rgb(), banner.pixel(x, y));
            } else {
                // No control may lie at this point, or the colour seen could be that control's
                // rather than the window's.
                QVERIFY(!window->childAt(corner + QPoint(x, y)));
                QCOMPARE(seen, background);
                ++cut;
            }
        }
    }
    QVERIFY2(cut > 0, "the banner's last columns are clear, so no cut could show");
    CloseFromTitleBar(window);
}

void StartWindowTest::focusCycle()
{
    QWidget *window = OpenStart();
    QVERIFY(window);
    CheckTabCycle(window, DesignOfWindow(0).tabOrder);
    CloseFromTitleBar(window);
}

void StartWindowTest::keysOnPictures()
{
    QWidget *window = OpenStart();
    QVERIFY(window);
    // The focus is still on the button here, so Escape is tried there before the pictures.
    PressKey(window, Qt::Key_Escape);
    QCOMPARE(TheOpenWindow(), window);
    // The names stand in tab order, so one Tab per round moves to the next picture.
    for (const char *picture : {"Picture1", "Picture2", "Picture3"}) {
        PressKey(window, Qt::Key_Tab);
        QCOMPARE(FocusName(), QString::fromLatin1(picture));
        PressKey(window, Qt::Key_Return);
        // Qt tells the main Return key from the keypad's Enter, so both are pressed.
        PressKey(window, Qt::Key_Enter);
        PressKey(window, Qt::Key_Escape);
        // The same pointer shows that the keys neither closed this window nor opened another in
        // its place.
        QCOMPARE(TheOpenWindow(), window);
        QCOMPARE(FocusName(), QString::fromLatin1(picture));
    }
    CloseFromTitleBar(window);
}

void StartWindowTest::focusedPictureLooksTheSame()
{
    QWidget *window = OpenStart();
    QVERIFY(window);
    for (const char *name : {"Picture1", "Picture2"}) {
        auto *area = Find<QLabel>(window, name);
        // Taken before the Tab that focuses this picture. In the second round the focus is still
        // on Picture1, so Picture2 is unfocused too.
        const QImage unfocused = window->grab(area->geometry()).toImage();
        PressKey(window, Qt::Key_Tab);
        QCOMPARE(FocusName(), QString::fromLatin1(name));
        // A focus rectangle or a changed shade inside the area would make the two images differ.
        QCOMPARE(window->grab(area->geometry()).toImage(), unfocused);
    }
    CloseFromTitleBar(window);
}

WINDOW_TEST_MAIN(StartWindowTest)
#include "tst_startwindow.moc"
