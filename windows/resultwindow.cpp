// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#include "windows/resultwindow.h"

#include "windows/controls.h"
#include "windows/fonts.h"
#include "windows/pictures.h"
#include "windows/pushbutton.h"

#include <QLabel>
#include <QLineEdit>

ResultWindow::ResultWindow(QWidget *parent)
    : QWidget(parent)
{
    //: Window title.
    SetUpWindow(this, "Form8", tr("Your result"),
                IconOf(QStringLiteral(":/content/images/sheet.ico")),
                QRect(2055, 1035, 4680, 3195));

    //: The sentence runs over three lines: these words, the level ("0" to "5") in large red type,
    //: and the closing words. One line of 289 px, 18 px Liberation Sans bold (MS Sans Serif
    //: 13.5 pt), left-aligned.
    AddLabel(this, "Label2", QRect(240, 360, 4335, 495), tr("At the moment you are at level"),
             DesignFont(kMsSansSerif, 13.5, true), Qt::AlignLeft);

    // The level box: editable, but nothing reads what the user types into it.
    auto *level = new QLineEdit(this);
    level->setObjectName("Text1");
    PlaceControl(level, QRect(2040, 840, 615, 555));
    level->setFont(DesignFont(kMsSansSerif, 18, true));
    level->setAlignment(Qt::AlignCenter);
    QPalette red = level->palette();
    red.setColor(QPalette::Text, QColor(255, 0, 0));
    level->setPalette(red);
    //: What a screen reader says for the box that shows the level.
    level->setAccessibleName(tr("Your level"));

    //: The words after the level, ending the sentence: two lines of 233 px, 18 px Liberation
    //: Sans bold (MS Sans Serif 13.5 pt), centred.
    AddLabel(this, "Label3", QRect(600, 1560, 3495, 855), tr("of your foreign language studying"),
             DesignFont(kMsSansSerif, 13.5, true), Qt::AlignHCenter);

    //: Button that starts the checklist over: 57 x 25 px, 11 px Liberation Sans (MS Sans Serif
    //: 8 pt); no access key.
    PushButton *again = AddButton(this, "Cmd2", QRect(240, 2640, 855, 375), tr("Again"));
    //: Button that ends the program: 57 x 25 px, 11 px Liberation Sans (MS Sans Serif 8 pt); no
    //: access key.
    AddButton(this, "Cmd1", QRect(3600, 2640, 855, 375), tr("Exit"));

    // A screen reader says the window's description as the window opens, before the focused
    // Again; it would read the level box's "1+" as "1". So the description carries the level
    // that is written into the box first, with the plus said in words; nothing on screen
    // changes, and nothing the user types into the box later is read into it.
    connect(
        level, &QLineEdit::textChanged, this,
        [this](const QString &label) {
            QString spoken = label;
            if (label.endsWith(QLatin1Char('+'))) {
                //: How a screen reader says a plus level: %1 is the level's digit ("1" for
                //: "1+"), followed by the word for "plus". Heard only, never shown.
                spoken = tr("%1 plus").arg(label.chopped(1));
            }
            //: What a screen reader says of the result window as it opens, after its title:
            //: the window's sentence read whole, %1 the level as spoken ("3", or "3 plus"
            //: through the text above). Heard only, never shown.
            setAccessibleDescription(
                tr("At the moment you are at level %1 of your foreign language studying.")
                    .arg(spoken));
        },
        Qt::SingleShotConnection);

    // Tab runs in the order the controls are made, round from Exit to the level box, so that the
    // level can be read again after the buttons.
    again->setFocus();
}
