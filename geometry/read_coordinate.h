// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace geometry {

// Reads the number a field's text begins with, correctly rounded to the
// nearest double; a text that does not begin with a number reads 0.
// Throws ArithmeticError(Overflow) for a number beyond the double range.
// Accepted: leading spaces and tabs, an optional sign, digits with at most one
// '.', and an optional exponent ("e" or "E", optional sign, at least one digit).
// Reading stops at the first character that cannot continue the number.
[[nodiscard]] inline double readCoordinate(std::string_view text);

namespace detail {

// The rare cases std::from_chars leaves: a number out of the double range,
// "inf", "nan" and their kin (no number to us), a leading '+' (ours alone).
[[nodiscard, gnu::cold]] double readOtherwise(const char *number, const char *end, std::errc error);

} // namespace detail

// Inline, so that reading a typical field costs little more than the
// conversion itself.
inline double readCoordinate(std::string_view text)
{
    const char *p = text.data();
    const char *const end = p + text.size();
    while (p != end && (*p == ' ' || *p == '\t'))
        ++p;

    // From here the standard general format is our grammar: an optional '-',
    // digits with at most one point, then an exponent only where a digit
    // follows its letter and optional sign ("1e" and "1e+" read 1). It reads
    // no further than the number, correctly rounded and locale-free, in time
    // linear in its length.
    double value = 0.0;
    const auto [numberEnd, error] = std::from_chars(p, end, value, std::chars_format::general);
    if (error == std::errc {} && std::isfinite(value)) [[likely]]
        return value;
    return error == std::errc {} ? 0.0 : detail::readOtherwise(p, end, error); // an infinity or NaN was "inf" or "nan"
}

} // namespace geometry
