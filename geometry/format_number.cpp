// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "format_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace geometry {
namespace {

constexpr int MaxDigits = 17;

// The shortest decimal that reads back to a finite, nonzero double's
// magnitude, d1.d2…dk × 10^exponent, as std::to_chars writes it in
// scientific form: "d.ddde±XX", or "de±XX" for a single digit.
struct ShortestDigits
{
    char *first; // d1; d2…dk follow the point, if any
    char *mark;  // the 'e'
    char *end;
    int count;
    int exponent;
};

ShortestDigits shortestDigits(double magnitude, char *out, char *limit)
{
    ShortestDigits shortest {};
    // 1. std::to_chars finds the shortest round-trip digits.
    shortest.first = out;
    shortest.end = std::to_chars(out, limit, magnitude, std::chars_format::scientific).ptr;

    // 2. The exponent field at the end is 'e', a sign and two or three digits.
    const char *const end = shortest.end;
    const bool threeDigits = end[-4] != 'e';
    shortest.mark = shortest.end - (threeDigits ? 5 : 4);
    int exponent = (end[-2] - '0') * 10 + (end[-1] - '0');
    if (threeDigits)
        exponent += (end[-3] - '0') * 100;
    shortest.exponent = shortest.mark[1] == '-' ? -exponent : exponent;

    // 3. The digits: the first, and those between the point and the 'e'.
    shortest.count = out[1] == '.' ? static_cast<int>(shortest.mark - out - 1) : 1;
    return shortest;
}

// Copies count (at most 17) digits. Copying a fixed 17 bytes lets the
// compiler inline it; the buffers have room for the excess.
char *copyDigits(const char *digits, int count, char *out)
{
    std::memcpy(out, digits, MaxDigits);
    return out + count;
}

// Lays the digits out, where std::to_chars wrote them, as ECMAScript's
// Number::toString does: k digits and the decimal point n places to the
// right of the first one.
char *layOut(const ShortestDigits &shortest)
{
    const int k = shortest.count;
    const int n = shortest.exponent + 1;
    if (n <= -6 || 21 < n) {
        // Exponent notation is the scientific form already, but that the
        // exponent has no leading zero: "e+05" becomes "e+5".
        if (shortest.end - shortest.mark == 4 && shortest.mark[2] == '0') {
            shortest.mark[2] = shortest.mark[3];
            return shortest.mark + 3;
        }
        return shortest.end;
    }

    // Plain notation: the k digits together, then laid out anew.
    char digits[MaxDigits * 2];
    digits[0] = shortest.first[0];
    std::memcpy(digits + 1, shortest.first + 2, MaxDigits - 1);
    char *out = shortest.first;
    if (k <= n) { // an integer: the digits, then zeros up to the point
        out = copyDigits(digits, k, out);
        return std::fill_n(out, n - k, '0');
    }
    if (0 < n) { // the point among the digits
        out = copyDigits(digits, n, out);
        *out++ = '.';
        return copyDigits(digits + n, k - n, out);
    }
    // "0.", up to five zeros, then the digits
    *out++ = '0';
    *out++ = '.';
    out = std::fill_n(out, -n, '0');
    return copyDigits(digits, k, out);
}

} // namespace

NumberText formatNumber(double value)
{
    // One named result on every path, built in place: no copy of the text.
    NumberText text;
    if (value == 0.0) {
        text = NumberText("0", 1);
    } else if (!std::isfinite(value)) [[unlikely]] {
        if (std::isnan(value))
            text = NumberText("NaN", 3);
        else
            text = value < 0 ? NumberText("-Infinity", 9) : NumberText("Infinity", 8);
    } else {
        char *out = text.begin();
        if (value < 0)
            *out++ = '-';
        const char *const end = layOut(shortestDigits(std::fabs(value), out, text.begin() + NumberText::Capacity));
        text.resize(static_cast<std::size_t>(end - text.begin()));
    }
    return text;
}

} // namespace geometry
