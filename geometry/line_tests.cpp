// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "line_tests.h"

#include "arithmetic_error.h"

#include <cmath>

namespace geometry {
namespace {

double checkedResult(double value)
{
    if (!std::isfinite(value))
        throw ArithmeticError(ArithmeticError::Kind::Overflow);
    return value;
}

} // namespace

double slopeOf(const LineEntry &line)
{
    // Two finite coordinates can still differ by too much, as 1e308 and -1e308 do, so each
    // difference is checked before use.
    const double rise = checkedResult(line.y2 - line.y1);
    const double run = checkedResult(line.x2 - line.x1);
    // Tested before dividing: 5/0 gives infinity and 0/0 NaN, which checkedResult would report as
    // Overflow.
    if (run == 0.0)
        throw ArithmeticError(ArithmeticError::Kind::DivisionByZero);
    return checkedResult(rise / run);
}

bool testParallel(double slopeI, double slopeII) noexcept
{
    return slopeI == slopeII;
}

bool testPerpendicular(double slopeI, double slopeII)
{
    // 2 and -0.5 give exactly -1; 1e200 and -1e200 throw.
    return checkedResult(slopeI * slopeII) == -1.0;
}

} // namespace geometry
