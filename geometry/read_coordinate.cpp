// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "arithmetic_error.h"
#include "read_coordinate.h"

#include <fast_float/fast_float.h>

#include <cmath>
#include <system_error>

namespace geometry {
namespace {

constexpr bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

double readCoordinate(std::string_view text)
{
    const char *p = text.data();
    const char *const end = p + text.size();
    while (p != end && (*p == ' ' || *p == '\t'))
        ++p;
    // fast_float, like std::from_chars, reads a '-' but no '+': a '+' is
    // skipped here, unless another sign follows it ("+-1" is no number).
    if (p != end && *p == '+') {
        if (p + 1 != end && p[1] == '-')
            return 0.0;
        ++p;
    }

    // From here the standard general format is our grammar: an optional '-',
    // digits with at most one point, then an exponent only where a digit
    // follows its letter and optional sign ("1e" and "1e+" read 1). It reads
    // no further than the number, correctly rounded and whatever the
    // locale, in time linear in its length. fast_float is the same reader
    // that GCC's std::from_chars is made of, and it is there in every build,
    // WebAssembly included. Its exponent stops growing past 2^28 (268
    // million), which only a text of as many digits could offset.
    // A number beyond the double range reads as the nearest double, an
    // infinity or a zero of its sign, in every version of fast_float; from
    // version 4 on (Debian 13), it also says result_out_of_range, as
    // std::from_chars does, which 3.9 (Debian 12) does not.
    double value = 0.0;
    const std::errc error = fast_float::from_chars(p, end, value, fast_float::chars_format::general).ec;
    if (error != std::errc {} && error != std::errc::result_out_of_range)
        return 0.0; // no number at all: "", "abc", "-", "."
    if (std::isfinite(value))
        return value; // a number too small for a double has read as the nearest, a zero of its sign
    // An infinity is either a number beyond the double range, rounded up to
    // it, or the text "inf" or "infinity", which is no number to us; so is "nan".
    const char *const first = *p == '-' ? p + 1 : p;
    if (std::isinf(value) && (isDigit(*first) || *first == '.'))
        throw ArithmeticError(ArithmeticError::Kind::Overflow);
    return 0.0;
}

} // namespace geometry
