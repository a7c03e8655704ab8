// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

// slopeOf and both line tests on any finite coordinates, checked against
// properties that follow from the definitions rather than from the code:
// the slope of (x1, x2, y1, y2) is (y2 - y1) / (x2 - x1), each step in
// double precision; a failing step is an ArithmeticError of the right kind.
#include "geometry/arithmetic_error.h"
#include "geometry/line_tests.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

using Kind = geometry::ArithmeticError::Kind;

void require(bool condition)
{
    if (!condition)
        std::abort();
}

bool sameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

std::optional<double> slopeOrFailure(const geometry::LineEntry &line, Kind *failure)
{
    try {
        return geometry::slopeOf(line);
    } catch (const geometry::ArithmeticError &error) {
        *failure = error.kind();
        return std::nullopt;
    }
}

std::optional<double> checkedSlope(const geometry::LineEntry &line)
{
    const double rise = line.y2 - line.y1;
    const double run = line.x2 - line.x1;
    Kind failure {};
    const std::optional<double> slope = slopeOrFailure(line, &failure);

    // A vertical line has no slope; a difference or quotient beyond the
    // double range is an overflow.
    const bool beyondRange = !std::isfinite(rise) || !std::isfinite(run) || (run != 0.0 && !std::isfinite(rise / run));
    if (!slope) {
        require(failure == (beyondRange ? Kind::Overflow : Kind::DivisionByZero));
        require(beyondRange || run == 0.0);
        return std::nullopt;
    }
    require(!beyondRange && run != 0.0 && std::isfinite(*slope));

    // Its sign is the product of the signs of the rise and the run, and its
    // size is |rise| / |run|.
    if (rise == 0.0)
        require(*slope == 0.0);
    else
        require(std::signbit(*slope) == (std::signbit(rise) != std::signbit(run)));
    require(std::fabs(*slope) == std::fabs(rise) / std::fabs(run));

    // Exchanging the two points changes nothing (but the sign of a zero).
    Kind exchangedFailure {};
    const std::optional<double> exchanged = slopeOrFailure({line.x2, line.x1, line.y2, line.y1}, &exchangedFailure);
    require(exchanged.has_value() && (*slope == 0.0 ? *exchanged == 0.0 : sameBits(*exchanged, *slope)));
    return slope;
}

std::optional<bool> perpendicular(double a, double b)
{
    try {
        return geometry::testPerpendicular(a, b);
    } catch (const geometry::ArithmeticError &error) {
        require(error.kind() == Kind::Overflow);
        return std::nullopt;
    }
}

void checkRelations(double one, double other)
{
    // Parallel: equal slopes, whichever line comes first.
    require(geometry::testParallel(one, other) == geometry::testParallel(other, one));
    require(geometry::testParallel(one, one));
    require(!geometry::testParallel(one, std::nextafter(one, INFINITY)));

    // Perpendicular: symmetric; it can hold only for slopes of opposite signs.
    const std::optional<bool> holds = perpendicular(one, other);
    require(holds == perpendicular(other, one));
    if (holds.value_or(false))
        require(one != 0.0 && other != 0.0 && std::signbit(one) != std::signbit(other));
}

// A power of two and its negative reciprocal, both exact: perpendicular.
void checkExactReciprocal(std::uint8_t low, std::uint8_t high)
{
    const int exponent = ((high & 0x07) << 8 | low) % 2045 - 1022; // -1022 to 1022, both normal
    const double sign = (high & 0x80) != 0 ? -1.0 : 1.0;
    const double slope = std::ldexp(sign, exponent);
    const double negativeReciprocal = std::ldexp(-sign, -exponent);
    require(perpendicular(slope, negativeReciprocal) == std::optional<bool>(true));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Every input counts: what is missing of the eight coordinates is zero.
    double values[8] = {};
    std::memcpy(values, data, std::min(size, sizeof values));
    if (!std::all_of(std::begin(values), std::end(values), [](double value) { return std::isfinite(value); }))
        return -1; // no field ever reads as one

    checkExactReciprocal(size > 0 ? data[0] : 0, size > 1 ? data[1] : 0);
    const std::optional<double> slopeI = checkedSlope({values[0], values[1], values[2], values[3]});
    const std::optional<double> slopeII = checkedSlope({values[4], values[5], values[6], values[7]});
    if (slopeI && slopeII)
        checkRelations(*slopeI, *slopeII);
    return 0;
}
