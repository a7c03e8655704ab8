// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "arithmetic_error.h"
#include "read_coordinate.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace geometry {
namespace {

constexpr bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

const char *skipDigits(const char *p, const char *end)
{
    while (p != end && isDigit(*p))
        ++p;
    return p;
}

// Exponents beyond this are clamped while scanning; any number with such an
// exponent and a nonzero digit is far outside the double range already.
constexpr std::int64_t ExponentClamp = 1'000'000'000'000'000;

// Whether a number that the conversion found out of range is too large, as
// opposed to too small: the power of ten of its first nonzero digit, with
// the exponent applied, is positive. `number` starts at its first digit or
// point; the scan follows the reading grammar. Rarely needed: kept out of
// the way of the common path.
[[gnu::cold, gnu::noinline]] bool isBeyondTheLargest(const char *number, const char *end)
{
    const char *p = skipDigits(number, end);
    const char *const point = p;
    if (p != end && *p == '.')
        p = skipDigits(p + 1, end);
    const char *const mantissaEnd = p;

    std::int64_t exponent = 0;
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        const bool negative = p != end && *p == '-';
        if (p != end && (*p == '-' || *p == '+'))
            ++p;
        for (; p != end && isDigit(*p) && exponent < ExponentClamp; ++p)
            exponent = exponent * 10 + (*p - '0');
        if (negative)
            exponent = -exponent;
    }

    const char *first = number;
    while (first != mantissaEnd && (*first == '0' || *first == '.'))
        ++first;
    const std::int64_t order = first < point ? point - first - 1 : point - first;
    return order + exponent > 0;
}

} // namespace

namespace detail {

double readOtherwise(const char *number, const char *end, std::errc error)
{
    // A '+' is ours alone: read on after it, unless another sign follows ("+-1").
    if (error == std::errc::invalid_argument && number != end && *number == '+' && number + 1 != end
        && number[1] != '-') {
        ++number;
        double value = 0.0;
        error = std::from_chars(number, end, value, std::chars_format::general).ec;
        if (error == std::errc {})
            return std::isfinite(value) ? value : 0.0; // "+inf" is no number either
    }
    if (error == std::errc::result_out_of_range) {
        const bool negative = *number == '-';
        if (isBeyondTheLargest(number + static_cast<int>(negative), end))
            throw ArithmeticError(ArithmeticError::Kind::Overflow);
        return negative ? -0.0 : 0.0; // too small for a double: the nearest is a zero
    }
    return 0.0; // no number: "", "abc", "-", ".", "+-1"
}

} // namespace detail

} // namespace geometry
