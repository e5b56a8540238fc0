// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#include "windows/startwindow.h"

#include "content/credits.h"
#include "windows/controls.h"
#include "windows/fonts.h"
#include "windows/pictures.h"
#include "windows/pushbutton.h"

#include <QLabel>
#include <QPixmap>

StartWindow::StartWindow(QWidget *parent)
    : QWidget(parent)
{
    const Credits &credits = StartCredits();
    const QIcon emblemIcon = IconOf({ QStringLiteral(":/content/images/emblem.ico") });
    const QPixmap emblem
        = Picture(QStringLiteral(":/content/images/emblem.ico"),
                  QStringLiteral(":/content/images/emblem-64.ico"), devicePixelRatioF());
    const QPixmap banner
        = Picture(QStringLiteral(":/content/images/banner.gif"),
                  QStringLiteral(":/content/images/banner@2x.gif"), devicePixelRatioF());
    const QFont font = DefaultFont();
    const auto text = [](const char *line) { return QString::fromUtf8(line); };

    SetUpWindow(this, "Form0", QStringLiteral("Evaluate yourself"), emblemIcon,
                QRect(3165, 3120, 4680, 3735));

    // Boxes that overlap stack in the order they are made: each lies over the one above it.
    QLabel *leftEmblem
        = AddPicture(this, "Picture2", QRect(600, 0, 495, 495), emblem, QStringLiteral("Emblem"));
    QLabel *rightEmblem
        = AddPicture(this, "Picture3", QRect(3600, 0, 495, 495), emblem, QStringLiteral("Emblem"));
    AddLabel(this, "Label7", QRect(1200, 120, 2280, 255), text(credits.dedication), font,
             Qt::AlignLeft);
    AddLabel(this, "Label1", QRect(1020, 600, 2535, 255), text(credits.creditOpening), font,
             Qt::AlignLeft);
    AddLabel(this, "Label2", QRect(560, 795, 3615, 495), text(credits.authors),
             DesignFont(kVerdana, 15.75), Qt::AlignLeft);
    AddLabel(this, "Label3", QRect(2100, 1200, 495, 255), text(credits.creditClosing), font,
             Qt::AlignLeft);
    QLabel *bannerArea = AddPicture(this, "Picture1", QRect(1520, 1440, 1560, 495), banner,
                                    QStringLiteral("Banner: ") + text(credits.bannerLettering));
    AddLabel(this, "Label8", QRect(840, 2040, 1575, 255), text(credits.edition), font,
             Qt::AlignLeft);
    AddLabel(this, "Label5", QRect(2640, 2040, 1095, 255), text(credits.date), font, Qt::AlignLeft);
    AddLabel(this, "Label6", QRect(1920, 2400, 855, 255), text(credits.contactHeading), font,
             Qt::AlignLeft);
    AddLabel(this, "Label4", QRect(1320, 2640, 1935, 255), text(credits.contact), font,
             Qt::AlignLeft);
    PushButton *getStarted
        = AddButton(this, "Command1", QRect(1320, 3120, 2055, 495), QStringLiteral("Get started"));

    setTabOrder(getStarted, bannerArea);
    setTabOrder(bannerArea, leftEmblem);
    setTabOrder(leftEmblem, rightEmblem);
    getStarted->setFocus();
}
