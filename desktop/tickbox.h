// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#pragma once

#include <QCheckBox>

// A tick box that reacts to a click anywhere on its square, not only on the smaller indicator
// that the style draws inside it.
class TickBox : public QCheckBox
{
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint &pos) const override;
};
