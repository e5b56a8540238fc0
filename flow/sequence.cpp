// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#include "flow/sequence.h"

#include "flow/evaluatepage.h"
#include "flow/windowops.h"

namespace {

template<StageNumber Stage> void Next()
{
    ResultShown resultShown = 0;
    EvaluatePage(Stage, resultShown);
}

constexpr ButtonWiring kButtonWirings[] = {
    {Window::Form0, "Command1", GetStarted}, {Window::Form1, "Cmd1", Next<1>},
    {Window::Form2, "Cmd1", Next<2>},        {Window::Form3, "Cmd1", Next<3>},
    {Window::Form4, "Cmd1", Next<4>},        {Window::Form5, "Cmd1", Next<5>},
    {Window::Form6, "Cmd1", Next<6>},        {Window::Form7, "Cmd1", Next<7>},
    {Window::Form8, "Cmd2", Again},          {Window::Form8, "Cmd1", Exit},
};

} // namespace

std::span<const ButtonWiring> ButtonWirings()
{
    return kButtonWirings;
}

void StartUp()
{
    OpenWindow(Window::Form0);
}

void GetStarted()
{
    CloseWindow(Window::Form0);
    OpenWindow(Window::Form1);
}

void Again()
{
    CloseWindow(Window::Form8);
    OpenWindow(Window::Form1);
}

void Exit()
{
    EndProgram();
}
