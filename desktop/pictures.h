// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's pictures, by the resource paths of their files (":/content/images/emblem.ico"),
// taken from pixels decoded while the program was built.

// A window icon made of every image of an icon file (it holds several sizes).
QIcon IconOf(const QString &file);

// The same, with the images of a file of larger sizes where the screen scales. They are left out
// elsewhere: setting them costs a window half a millisecond.
QIcon IconOf(const QString &file, const QString &larger, qreal devicePixelRatio);

// A picture drawn at one and at twice its size; screens that scale take the larger one, which
// stays sharp where the smaller would be blown up.
QPixmap Picture(const QString &normal, const QString &twice, qreal devicePixelRatio);
