// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#include "windows/controls.h"

#include "windows/fonts.h"
#include "windows/pushbutton.h"
#include "windows/twips.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QStyle>

// Qt lays the program out right to left where the loaded translation says so here.
//: LTR for a language written left to right, RTL for one written right to left (Arabic): the
//: windows are laid out in that direction. Where a note names a face that lacks the letters of
//: your script, they are drawn at the same size in DejaVu Sans (Arabic) or WenQuanYi Micro Hei
//: (Chinese).
[[maybe_unused]] static constexpr const char *kLayoutDirection
    = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

void PlaceControl(QWidget *control, QRect twips)
{
    const QWidget *window = control->parentWidget();
    control->setGeometry(
        QStyle::visualRect(window->layoutDirection(), window->rect(), Pixels(twips)));
}

void SetUpWindow(QWidget *window, const QString &name, const QString &title, const QIcon &icon,
                 QRect clientTwips)
{
    window->setObjectName(name);
    window->setWindowTitle(title);
    window->setWindowIcon(icon);
    window->setFont(DefaultFont());
    window->setGeometry(Pixels(clientTwips));
}

QLabel *AddLabel(QWidget *window, const QString &name, QRect twips, const QString &text,
                 const QFont &font, Qt::Alignment alignment)
{
    auto *label = new QLabel(window);
    label->setObjectName(name);
    PlaceControl(label, twips);
    // Qt's painter sets each wrapped line of right-to-left plain text one space's width short of
    // the label's edge: it takes off the width of the space the line broke at, which it has
    // already left out of the line. Its text document lays such lines out flush with the edge,
    // and reads the program's texts, which carry no markup, exactly as plain text.
    label->setTextFormat(text.isRightToLeft() ? Qt::RichText : Qt::PlainText);
    label->setText(text);
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setWordWrap(true);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

PushButton *AddButton(QWidget *window, const QString &name, QRect twips, const QString &caption)
{
    auto *button = new PushButton(caption, window);
    button->setObjectName(name);
    PlaceControl(button, twips);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QLabel *AddPicture(QWidget *window, const QString &name, QRect twips, const QPixmap &picture,
                   const QString &description)
{
    auto *area = new QLabel(window);
    area->setObjectName(name);
    PlaceControl(area, twips);
    area->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    area->setPixmap(picture);
    area->setFocusPolicy(Qt::StrongFocus);
    area->setAccessibleName(description);
    return area;
}
