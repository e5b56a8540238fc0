// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>
#include <QPixmap>
#include <QStringList>

// The program's pictures, by the resource paths of their files (":/content/images/emblem.ico"),
// taken from pixels decoded while the program was built.

// An icon made of every image of the given files (an icon file holds several sizes).
QIcon IconOf(const QStringList &files);

// A picture drawn at one and at twice its size; screens that scale take the larger one, which
// stays sharp where the smaller would be blown up.
QPixmap Picture(const QString &normal, const QString &twice, qreal devicePixelRatio);
