// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#include "windows/resultwindow.h"

#include "windows/controls.h"
#include "windows/fonts.h"
#include "windows/pictures.h"
#include "windows/pushbutton.h"
#include "windows/twips.h"

#include <QLabel>
#include <QLineEdit>

ResultWindow::ResultWindow(QWidget *parent)
    : QWidget(parent)
{
    SetUpWindow(this, "Form8", QStringLiteral("Your result"),
                IconOf({ QStringLiteral(":/content/images/sheet.ico") }), QRect(2055, 1035, 4680, 3195));

    AddLabel(this, "Label2", QRect(240, 360, 4335, 495),
             QStringLiteral("At the moment you are at level"), DesignFont(kMsSansSerif, 13.5, true),
             Qt::AlignLeft);

    // The level box: editable, but nothing reads what the user types into it.
    auto *level = new QLineEdit(this);
    level->setObjectName("Text1");
    level->setGeometry(Pixels(QRect(2040, 840, 615, 555)));
    level->setFont(DesignFont(kMsSansSerif, 18, true));
    level->setAlignment(Qt::AlignCenter);
    QPalette red = level->palette();
    red.setColor(QPalette::Text, QColor(255, 0, 0));
    level->setPalette(red);
    level->setAccessibleName(QStringLiteral("Your level"));

    AddLabel(this, "Label3", QRect(600, 1560, 3495, 855),
             QStringLiteral("of your foreign language studying"),
             DesignFont(kMsSansSerif, 13.5, true), Qt::AlignHCenter);

    PushButton *again
        = AddButton(this, "Cmd2", QRect(240, 2640, 855, 375), QStringLiteral("Again"));
    PushButton *exit = AddButton(this, "Cmd1", QRect(3600, 2640, 855, 375), QStringLiteral("Exit"));

    // Tab stops on the level box too, so that it can be read again after the buttons.
    setTabOrder(again, exit);
    setTabOrder(exit, level);
    again->setFocus();
}
