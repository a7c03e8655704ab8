// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "arithmetic_error.h"
#include "read_coordinate.h"

#include <charconv>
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

double readCoordinate(std::string_view text)
{
    const char *p = text.data();
    const char *const end = p + text.size();
    while (p != end && (*p == ' ' || *p == '\t'))
        ++p;

    // std::from_chars takes a '-' itself, but no '+'.
    const char *number = p;
    if (p != end && (*p == '-' || *p == '+')) {
        ++p;
        if (*number == '+')
            number = p;
    }

    // A number goes on with a digit, or a point and a digit. Anything else
    // ("", "abc", "-", ".", "+-1", "inf", "nan") is no number and reads 0.
    if (p == end || !(isDigit(*p) || (*p == '.' && p + 1 != end && isDigit(p[1])))) [[unlikely]]
        return 0.0;

    // From a digit or a point on, the standard general format is exactly the
    // rest of our grammar: digits with at most one point, then an exponent
    // only where a digit follows its letter and optional sign ("1e" and
    // "1e+" read 1). Signs, "inf", "nan" and hex never get this far. The
    // conversion reads no further than the number, correctly rounded and
    // locale-free, in time linear in its length.
    double value = 0.0;
    const auto [numberEnd, error] = std::from_chars(number, end, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) [[unlikely]] {
        if (isBeyondTheLargest(p, end))
            throw ArithmeticError(ArithmeticError::Kind::Overflow);
        return *number == '-' ? -0.0 : 0.0; // too small for a double: the nearest is a zero
    }
    return value;
}

} // namespace geometry
