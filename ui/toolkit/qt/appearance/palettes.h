// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPalette>

namespace toolkit {

// The palette of the dark style: light text on dark grounds.
[[nodiscard]] QPalette darkPalette();

// The palettes of high contrast: black on white, or white on black under the
// dark style. Every text stands against its ground at far more than 7:1, and
// the selection and the focus are drawn in a colour of their own that stands
// out as strongly from the ground.
[[nodiscard]] QPalette highContrastPalette(bool dark);

// Whether a palette already draws dark windows (as KDE's Breeze Dark does
// through KDE's own Qt integration).
[[nodiscard]] bool isDark(const QPalette &palette);

} // namespace toolkit
