// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

// The result window: the level in large red type between two lines of text, Again and Exit.
class ResultWindow : public QWidget
{
public:
    explicit ResultWindow(QWidget *parent = nullptr);
};
