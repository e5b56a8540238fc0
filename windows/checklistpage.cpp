// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#include "windows/checklistpage.h"

#include "content/statements.h"
#include "windows/controls.h"
#include "windows/fonts.h"
#include "windows/pictures.h"
#include "windows/pushbutton.h"
#include "windows/tickbox.h"

#include <QLabel>

#include <span>

namespace {

// Where each statement label stands, in twips; its tick box shares the row's top.
struct RowDesign
{
    int top;
    int width;
    int height;
};

constexpr RowDesign kPage1Rows[] = {
    {600, 4455, 495},
};
constexpr RowDesign kPage2Rows[] = {
    {480, 5535, 495},  {1080, 5415, 255}, {1440, 5895, 255}, {1800, 5895, 495}, {2400, 5055, 495},
    {3000, 5655, 255}, {3360, 5175, 495}, {3960, 5655, 495}, {4560, 4815, 495}, {5160, 5055, 495},
};
constexpr RowDesign kPage3Rows[] = {
    {480, 6255, 495},  {1080, 5175, 255}, {1440, 5415, 495}, {2040, 6135, 495},
    {2640, 6135, 495}, {3240, 5895, 255}, {3600, 6255, 255}, {3960, 5895, 495},
    {4560, 5055, 255}, {4920, 6255, 735}, {5760, 5655, 495},
};
constexpr RowDesign kPage4Rows[] = {
    {480, 6015, 255},  {840, 6015, 495},  {1440, 5535, 255}, {1800, 4935, 495},
    {2400, 5415, 495}, {3000, 5655, 495}, {3600, 6015, 495}, {4200, 6015, 495},
    {4800, 5535, 495}, {5400, 6135, 495}, {6000, 5895, 495}, {6600, 4935, 495},
};
constexpr RowDesign kPage5Rows[] = {
    {480, 4215, 255},  {840, 4935, 495},  {1440, 4815, 495}, {2040, 5655, 495},
    {2640, 4935, 495}, {3240, 5655, 495}, {3840, 4695, 495}, {4440, 5415, 495},
};
constexpr RowDesign kPage6Rows[] = {
    {480, 5655, 495},
    {1080, 5175, 495},
};
constexpr RowDesign kPage7Rows[] = {
    {480, 5175, 495}, {1080, 5535, 495}, {1680, 5655, 255}, {2160, 5535, 495}, {2760, 4575, 255},
};

struct PageDesign
{
    const char *name;
    int left;
    int top;
    std::span<const RowDesign> rows;
};

constexpr PageDesign kPages[] = {
    {"Form1", 510, 570, kPage1Rows},   {"Form2", 720, 570, kPage2Rows},
    {"Form3", 945, 570, kPage3Rows},   {"Form4", 1170, 810, kPage4Rows},
    {"Form5", 1395, 810, kPage5Rows},  {"Form6", 1620, 810, kPage6Rows},
    {"Form7", 1845, 1035, kPage7Rows},
};

constexpr int kClientWidth = 6885;
constexpr int kClientHeight = 7200;
constexpr int kTickBoxLeft = 120;
constexpr int kTickBoxSize = 255;
constexpr int kStatementLeft = 480;

constexpr bool EveryPageHasARowPerStatement()
{
    for (StageNumber stage = 1; stage <= std::ssize(kPages); ++stage) {
        if (std::ssize(kPages[stage - 1].rows) != StatementsOnPage(stage))
            return false;
    }
    return std::ssize(kPages) == std::ssize(kStatementsOnPage);
}
static_assert(EveryPageHasARowPerStatement());

} // namespace

ChecklistPage::ChecklistPage(StageNumber stage, QWidget *parent)
    : QWidget(parent)
{
    const PageDesign &page = kPages[stage - 1];
    const std::span<const char *const> statements = PageStatements(stage);

    const QIcon icon
        = IconOf(QStringLiteral(":/content/images/smiley.ico"),
                 QStringLiteral(":/content/images/smiley-64.ico"), devicePixelRatioF());
    //: Window title of all seven pages.
    SetUpWindow(this, page.name, tr("Evaluate yourself"), icon,
                QRect(page.left, page.top, kClientWidth, kClientHeight));
    //: What a screen reader says of each page as it opens, after its title: %1 is the page's
    //: number, %2 the number of pages (7). Shown nowhere.
    setAccessibleDescription(tr("Page %1 of %2").arg(stage).arg(std::ssize(kPages)));

    //: The heading of every page: one line of 361 px, 16 px Liberation Sans bold (Arial 12 pt),
    //: centred.
    AddLabel(this, "Label1", QRect(720, 120, 5415, 375),
             tr("Self-rating Checklist of Speaking Proficiency"), DesignFont(kArial, 12, true),
             Qt::AlignHCenter);

    // Tab runs in the order the controls are made: the tick boxes row by row, then Next.
    TickBox *first = nullptr;
    for (std::size_t index = 0; index < page.rows.size(); ++index) {
        const RowDesign &row = page.rows[index];
        const int number = static_cast<int>(index) + 1;
        const QString statement = tr(statements[index]);

        auto *tickBox = new TickBox(this);
        tickBox->setObjectName(QLatin1String(TickBoxName(number)));
        PlaceControl(tickBox, QRect(kTickBoxLeft, row.top, kTickBoxSize, kTickBoxSize));

        // The statement names its box for screen readers; "&&" keeps an "&" from becoming a
        // shortcut.
        QLabel *label = AddLabel(this, QLatin1String(StatementLabelName(number)),
                                 QRect(kStatementLeft, row.top, row.width, row.height),
                                 QString(statement).replace(QLatin1Char('&'), QLatin1String("&&")),
                                 DesignFont(kMsSansSerif, 9.75), Qt::AlignLeft);
        label->setBuddy(tickBox);

        if (!first)
            first = tickBox;
    }

    //: Button that ends the page: 57 x 25 px, 11 px Liberation Sans (MS Sans Serif 8 pt); no
    //: access key.
    PushButton *next = AddButton(this, "Cmd1", QRect(5880, 6720, 855, 375), tr("Next"));
    if (stage == 1) {
        //: Tool tip over the first page's Next button, a friendly nudge.
        next->setToolTip(tr("Click me!"));
    }

    first->setFocus();
}
