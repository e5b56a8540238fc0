// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#include "windows/checklistpage.h"

#include "windows/controls.h"
#include "windows/designs.h"

#include <QIcon>

// Builds one checklist page from its design; the stage is cast straight to a Window, so their
// numeric values must stay matched.
ChecklistPage::ChecklistPage(StageNumber stage, QWidget *parent)
    : QWidget(parent)
{
    const WindowDesign &design = DesignOf(static_cast<Window>(stage));
    BuildWindow(this, design, DesignIcon(design, devicePixelRatioF()));
}
