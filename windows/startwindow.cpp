// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#include "windows/startwindow.h"

#include "content/credits.h"
#include "windows/controls.h"
#include "windows/fonts.h"
#include "windows/pictures.h"
#include "windows/pushbutton.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>

StartWindow::StartWindow(QWidget *parent)
    : QWidget(parent)
{
    const Credits &credits = StartCredits();
    // Its own icon, a red tick mark, unlike the emblem in its corners.
    const QIcon icon
        = IconOf(QStringLiteral(":/content/images/tickmark.ico"),
                 QStringLiteral(":/content/images/tickmark-64.ico"), devicePixelRatioF());
    const QPixmap emblem
        = Picture(QStringLiteral(":/content/images/emblem.ico"),
                  QStringLiteral(":/content/images/emblem-64.ico"), devicePixelRatioF());
    const QPixmap banner
        = Picture(QStringLiteral(":/content/images/banner.gif"),
                  QStringLiteral(":/content/images/banner@2x.gif"), devicePixelRatioF());
    const QFont font = DefaultFont();
    const auto text = [](const char *line) { return tr(line); };

    //: Window title. The same words stand in the checklist pages' title.
    SetUpWindow(this, "Form0", tr("Evaluate yourself"), icon,
                QRect(3165, 3120, 4680, 3735));
    //: What a screen reader says of the start window as it opens, after its title. Shown nowhere.
    setAccessibleDescription(tr("Start window"));

    // Boxes that overlap stack in the order they are made: each lies over the one above it.
    //: What a screen reader says for the small red-and-white picture in each top corner.
    const QString emblemName = tr("Emblem");
    AddPicture(this, "Picture2", QRect(600, 0, 495, 495), emblem, emblemName);
    AddPicture(this, "Picture3", QRect(3600, 0, 495, 495), emblem, emblemName);
    AddLabel(this, "Label7", QRect(1200, 120, 2280, 255), text(credits.dedication), font,
             Qt::AlignLeft);
    AddLabel(this, "Label1", QRect(1020, 600, 2535, 255), text(credits.creditOpening), font,
             Qt::AlignLeft);
    AddLabel(this, "Label2", QRect(560, 795, 3615, 495), text(credits.authors),
             DesignFont(kVerdana, 15.75), Qt::AlignLeft);
    AddLabel(this, "Label3", QRect(2100, 1200, 495, 255), text(credits.creditClosing), font,
             Qt::AlignLeft);
    QLabel *bannerArea
        = AddPicture(this, "Picture1", QRect(1520, 1440, 1560, 495), banner,
                     text(credits.bannerName).arg(QLatin1String(credits.bannerLettering)));
    AddLabel(this, "Label8", QRect(840, 2040, 1575, 255),
             text(credits.edition).arg(QLatin1String(ProgramVersion())), font, Qt::AlignLeft);
    AddLabel(this, "Label5", QRect(2640, 2040, 1095, 255), text(credits.date), font, Qt::AlignLeft);
    AddLabel(this, "Label6", QRect(1920, 2400, 855, 255), text(credits.contactHeading), font,
             Qt::AlignLeft);
    AddLabel(this, "Label4", QRect(1320, 2640, 1935, 255),
             text(credits.contact).arg(QLatin1String(credits.address)), font, Qt::AlignLeft);
    //: Button of 137 x 33 px, 11 px Liberation Sans (MS Sans Serif 8 pt); no access key.
    PushButton *getStarted
        = AddButton(this, "Command1", QRect(1320, 3120, 2055, 495), tr("Get started"));

    // The focus runs from Get started to the banner and on to the emblems, left then right; the
    // order the boxes are made in is their stacking order and would put the emblems first.
    setTabOrder(getStarted, bannerArea);
    getStarted->setFocus();
}

namespace {

const QEvent::Type kPrepareFonts = static_cast<QEvent::Type>(QEvent::registerEventType());

} // namespace

bool StartWindow::event(QEvent *event)
{
    // The fonts of the pages are prepared once the window has been painted as active (with its
    // focus frame) and put on the screen: posted then, the request is taken up after the paint
    // has been sent, and before the click on Get started, which waits behind it.
    if (event->type() == QEvent::Paint && !m_fontsRequested && isActiveWindow()) {
        m_fontsRequested = true;
        QCoreApplication::postEvent(this, new QEvent(kPrepareFonts));
    } else if (event->type() == kPrepareFonts) {
        PrepareLaterFonts();
        return true;
    }
    return QWidget::event(event);
}
