// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// In-process benchmarks on Qt's offscreen platform: building, showing and closing each window,
// one complete pass with every box ticked, and the level rules over every stage and total.

#include "desktop/accessibility.h"
#include "desktop/fontsubstitutes.h"
#include "flow/evaluatepage.h"
#include "flow/sequence.h"
#include "flow/windowops.h"
#include "rating/ratestage.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

QWidget *TheOpenWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->objectName().startsWith(QLatin1String("Form")))
            return widget;
    }
    return nullptr;
}

void Click(const char *button)
{
    TheOpenWindow()->findChild<QPushButton *>(QLatin1String(button))->click();
}

// What the event loop does once a handler has returned: deliver what was posted, then destroy
// the closed windows. (Left to pile up, posted events make every destruction scan them all.)
void Settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void OpenAndClose(benchmark::State &state)
{
    const auto window = static_cast<Window>(state.range(0));
    for (auto _ : state) {
        OpenWindow(window);
        CloseWindow(window);
        Settle();
    }
}
BENCHMARK(OpenAndClose)->DenseRange(0, 8)->ArgName("Form")->Unit(benchmark::kMicrosecond);

void FullPass(benchmark::State &state)
{
    StartUp();
    Click("Command1");
    for (auto _ : state) {
        for (int page = 1; page <= 7; ++page) {
            QWidget *window = TheOpenWindow();
            for (QCheckBox *box : window->findChildren<QCheckBox *>())
                box->click();
            Click("Cmd1");
            Settle();
        }
        Click("Cmd2"); // Again, from the result "5"
        Settle();
    }
    CloseWindow(Window::Form1);
    Settle();
}
BENCHMARK(FullPass)->Unit(benchmark::kMicrosecond);

// Every stage and total of the outcome table, with the result windows it opens.
void RateEveryOutcome(benchmark::State &state)
{
    for (auto _ : state) {
        for (const PageRow &page : PageTable()) {
            for (int total = 0; total <= page.tickBoxes; ++total) {
                ResultShown flag = 0;
                RateStage(page.stage, TickTotal(total), flag);
                if (flag == 1) {
                    CloseWindow(Window::Form8);
                    Settle();
                }
            }
        }
    }
}
BENCHMARK(RateEveryOutcome)->Unit(benchmark::kMicrosecond);

// The rules alone: the totals that show no result, so no window is touched.
void RulesOnly(benchmark::State &state)
{
    const std::span<const PageRow> pages = PageTable().first(6);
    for (auto _ : state) {
        for (const PageRow &page : pages) {
            ResultShown flag = 1;
            RateStage(page.stage, TickTotal(page.tickBoxes), flag);
            benchmark::DoNotOptimize(flag);
        }
    }
}
BENCHMARK(RulesOnly);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    InstallFontSubstitutes();
    InstallAccessibleWindows();
    WireButtons(ButtonWirings());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
