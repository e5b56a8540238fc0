// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

// The start window: credits, an emblem in each top corner, a banner and Get started.
class StartWindow : public QWidget
{
public:
    explicit StartWindow(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;

private:
    bool m_fontsRequested = false;
};
