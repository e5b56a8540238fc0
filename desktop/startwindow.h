// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>
#include <QWidget>

// The start window: credits, an emblem in each top corner, a banner and Get started.
class StartWindow : public QWidget
{
    Q_DECLARE_TR_FUNCTIONS(StartWindow)

public:
    explicit StartWindow(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;

private:
    bool m_fontsRequested = false;
};
