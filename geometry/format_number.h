// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include "number_text.h"

namespace geometry {

// The shortest text that reads back to the same double, laid out as plain
// decimal for 1e-6 <= |x| < 1e21 and in exponent notation ("1e+200", "-2.5e-10")
// otherwise. Both zeros render "0"; the decimal point is always '.'.
[[nodiscard]] NumberText formatNumber(double value);

} // namespace geometry
