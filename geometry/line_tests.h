// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include "line_entry.h"

namespace geometry {

// (y2 - y1) / (x2 - x1), each step in double precision and checked on its
// own: throws ArithmeticError for a vertical line (a zero denominator, 0/0
// included) and for any difference or quotient beyond the double range.
[[nodiscard]] double slopeOf(const LineEntry &line);

// Exact equality of the two slopes, no tolerance (0 equals -0).
[[nodiscard]] bool testParallel(double slopeI, double slopeII) noexcept;

// Whether slopeI * slopeII is exactly -1. Throws ArithmeticError(Overflow)
// when the product is beyond the double range.
[[nodiscard]] bool testPerpendicular(double slopeI, double slopeII);

} // namespace geometry
