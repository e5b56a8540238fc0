// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#pragma once

// Families of the window designs that Linux lacks are given faces of similar metrics, followed
// by the faces that the program depends on for Arabic and Chinese. Once, before the first
// window is built.
void InstallFontSubstitutes();
