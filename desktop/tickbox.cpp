// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#include "desktop/tickbox.h"

bool TickBox::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}
