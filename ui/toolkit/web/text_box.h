// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include "controls.h"

#include <string_view>

namespace toolkit {

// Writes a text box's whole text, shown from its start: the cursor before
// it, or, in the box that has the focus, the whole text selected with the
// cursor at its start, so that a slope wider than its box shows "-0.1428…"
// rather than its end.
void setBoxText(TextBox *box, std::string_view text);
// The whole text selected, shown from its start.
void selectAll(const emscripten::val &input);

} // namespace toolkit
