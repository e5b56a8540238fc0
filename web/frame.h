// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

#pragma once

#include "designs/designs.h"

#include <emscripten/val.h>

#include <string>

// A window's frame, built afresh from its design and not yet in the page: a title bar with the
// icon, the title and the frame's minimise, maximise and close boxes; the client area at the
// designed size with every control at its place, in the language chosen; and, for screen
// readers, the window's description.
emscripten::val BuildFrame(const WindowDesign &design);

// The window's frame as the page itself brings it (index.html holds the start window, as the
// program builds it in English at the designed place, and web/start.js puts another language's in
// its place from that language's texts), so that it is drawn before the program has come: that
// frame, where the page has it in the language chosen, now the program's own; null where the page
// has none, or has it in another language (it is then taken out).
emscripten::val ShippedFrame(const WindowDesign &design);

// The window's frame made into the copy that the page brings (web/startwindow.mjs writes it into
// index.html as the site is built): marked with its language, and its buttons marked as getting
// ready.
emscripten::val ShippingFrame(const WindowDesign &design, emscripten::val frame);

emscripten::val CreateElement(const char *tag);

// Shows a window's icon (a file in content/images/) at 16 pixels in the image: its own 16-pixel
// image, not the larger one scaled down.
void SetIcon(emscripten::val &image, const char *icon);

// A CSS length in pixels.
std::string Px(int pixels);
