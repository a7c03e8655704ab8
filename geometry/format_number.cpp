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
// magnitude: d1.d2…dk × 10^exponent, with no trailing zero digit.
struct ShortestDigits
{
    // d1…dk stand at text + start; the room beyond them lets them be copied
    // in fixed blocks of 17.
    char text[48];
    int start;
    int count;
    int exponent;

    [[nodiscard]] const char *digits() const { return text + start; }
};

ShortestDigits shortestDigits(double magnitude)
{
    ShortestDigits shortest {};
    // 1. std::to_chars finds the shortest round-trip digits and writes them
    //    in scientific form: "d.ddde±XX", or "de±XX" for a single digit.
    char *const first = shortest.text + 1;
    const char *const end = std::to_chars(first, first + 32, magnitude, std::chars_format::scientific).ptr;

    // 2. The exponent field at the end is 'e', a sign and two or three digits.
    const bool threeDigits = end[-4] != 'e';
    const char *const mark = threeDigits ? end - 5 : end - 4;
    int exponent = (end[-2] - '0') * 10 + (end[-1] - '0');
    if (threeDigits)
        exponent += (end[-3] - '0') * 100;
    shortest.exponent = mark[1] == '-' ? -exponent : exponent;

    // 3. The digits stand together once the first moves over the point.
    if (first[1] == '.') {
        first[1] = first[0];
        shortest.start = 2;
    } else {
        shortest.start = 1;
    }
    shortest.count = static_cast<int>(mark - shortest.digits());
    return shortest;
}

// Copies count (at most 17) digits. Copying a fixed 17 bytes lets the
// compiler inline it; the buffers have room for the excess.
char *copyDigits(const char *digits, int count, char *out)
{
    std::memcpy(out, digits, MaxDigits);
    return out + count;
}

// Lays the digits out as ECMAScript's Number::toString does: k digits and
// the decimal point n places to the right of the first one.
char *layOut(const ShortestDigits &shortest, char *out)
{
    const char *const digits = shortest.digits();
    const int k = shortest.count;
    const int n = shortest.exponent + 1;
    if (k <= n && n <= 21) { // an integer: the digits, then zeros up to the point
        out = copyDigits(digits, k, out);
        return std::fill_n(out, n - k, '0');
    }
    if (0 < n && n <= 21) { // the point among the digits
        out = copyDigits(digits, n, out);
        *out++ = '.';
        return copyDigits(digits + n, k - n, out);
    }
    if (-6 < n && n <= 0) { // "0.", up to five zeros, then the digits
        *out++ = '0';
        *out++ = '.';
        out = std::fill_n(out, -n, '0');
        return copyDigits(digits, k, out);
    }
    // Exponent notation: "d", ".ddd" when there are more digits, "e±x".
    *out++ = digits[0];
    if (k > 1) {
        *out++ = '.';
        out = copyDigits(digits + 1, k - 1, out);
    }
    *out++ = 'e';
    *out++ = n - 1 < 0 ? '-' : '+';
    const int power = std::abs(n - 1);
    if (power >= 100)
        *out++ = static_cast<char>('0' + power / 100);
    if (power >= 10)
        *out++ = static_cast<char>('0' + power / 10 % 10);
    *out++ = static_cast<char>('0' + power % 10);
    return out;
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
        out = layOut(shortestDigits(std::fabs(value)), out);
        text.resize(static_cast<std::size_t>(out - text.begin()));
    }
    return text;
}

} // namespace geometry
