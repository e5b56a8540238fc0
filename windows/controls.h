// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QIcon;
class QLabel;
class QPixmap;
class QWidget;
class PushButton;

// Building blocks shared by the window designs. Every rectangle is in twips.

// Puts a control of a window that SetUpWindow has sized at its place in the design. Where the
// program is laid out right to left the window's contents are mirrored: a control stands as far
// from the right edge of the client area as the design puts it from the left.
void PlaceControl(QWidget *control, QRect twips);

void SetUpWindow(QWidget *window, const QString &name, const QString &title, const QIcon &icon,
                 QRect clientTwips);

// A label wraps at words within its box and is cut at its bottom edge; it takes no focus and
// lets mouse clicks through.
QLabel *AddLabel(QWidget *window, const QString &name, QRect twips, const QString &text,
                 const QFont &font, Qt::Alignment alignment);

PushButton *AddButton(QWidget *window, const QString &name, QRect twips, const QString &caption);

// A picture area shows its picture unscaled from the top corner where lines begin, cut at its edges, with no
// border. It takes the focus from Tab but shows no sign of it.
QLabel *AddPicture(QWidget *window, const QString &name, QRect twips, const QPixmap &picture,
                   const QString &description);
