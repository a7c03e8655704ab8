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

// Exponents beyond this are clamped while scanning, so that the sum below
// cannot overflow. It is far beyond the number of digits any text can hold,
// so that clamping never changes the verdict: a "1" followed by millions of
// zeros and "e-6000000" is still too small, not too large.
constexpr std::int64_t ExponentClamp = 1'000'000'000'000'000;

// Whether a number that the conversion found out of range is too large, as
// opposed to too small: the power of ten of its first nonzero digit, with
// the exponent applied, is positive. `number` starts at its first digit or
// point; the scan follows the reading grammar.
bool isBeyondTheLargest(const char *number, const char *end)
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

double readCoordinate(std::string_view text)
{
    const char *p = text.data();
    const char *const end = p + text.size();
    while (p != end && (*p == ' ' || *p == '\t'))
        ++p;
    // std::from_chars reads a '-' but no '+': a '+' is skipped here, unless
    // another sign follows it ("+-1" is no number).
    if (p != end && *p == '+') {
        if (p + 1 != end && p[1] == '-')
            return 0.0;
        ++p;
    }

    // From here the standard general format is our grammar: an optional '-',
    // digits with at most one point, then an exponent only where a digit
    // follows its letter and optional sign ("1e" and "1e+" read 1). It reads
    // no further than the number, correctly rounded and whatever the
    // locale, in time linear in its length.
    double value = 0.0;
    const std::errc error = std::from_chars(p, end, value, std::chars_format::general).ec;
    if (error == std::errc::result_out_of_range) {
        const bool negative = *p == '-';
        if (isBeyondTheLargest(p + static_cast<int>(negative), end))
            throw ArithmeticError(ArithmeticError::Kind::Overflow);
        return negative ? -0.0 : 0.0; // too small for a double: the nearest is a zero
    }
    // No number at all ("", "abc", "-", "."), or "inf" and "nan", which are no numbers to us.
    if (error != std::errc {} || !std::isfinite(value))
        return 0.0;
    return value;
}

} // namespace geometry
