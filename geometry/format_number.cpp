// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace geometry {

NumberText::NumberText(const char *chars, std::size_t size) noexcept
    : m_size(static_cast<std::uint8_t>(std::min(size, Capacity)))
{
    std::memcpy(m_chars, chars, m_size);
}

namespace {

constexpr std::size_t MaxDigits = 17;

// Copies count (at most 17) digits. Copying a fixed 17 bytes lets the
// compiler inline it; the buffers have room for the excess.
char *copyDigits(const char *digits, int count, char *out)
{
    std::memcpy(out, digits, MaxDigits);
    return out + count;
}

// Writes a finite, nonzero value into text.
void layOut(double value, NumberText &text)
{
    // Shortest round-trip digits in scientific form: "d.ddde-XX", with the
    // first digit at [1] so that all k digits stand together from there.
    char scientific[NumberText::Capacity] = {};
    const char *const end
        = std::to_chars(scientific + 1, scientific + sizeof scientific, std::fabs(value), std::chars_format::scientific)
              .ptr;
    // The exponent is the last few characters: "e+XX" or "e-XXX".
    const char *mark = end - 3;
    while (*mark != 'e')
        --mark;
    int exponent = 0;
    for (const char *p = mark + 2; p != end; ++p)
        exponent = exponent * 10 + (*p - '0');
    if (mark[1] == '-')
        exponent = -exponent;
    char *digits = scientific + 1;
    if (digits[1] == '.') {
        digits[1] = digits[0]; // over the point
        ++digits;
    }
    const int k = static_cast<int>(mark - digits);

    // Lay the digits out as ECMAScript's Number::toString does: k digits
    // and the decimal point n places to the right of the first one.
    char *out = text.begin();
    if (value < 0)
        *out++ = '-';
    const int n = exponent + 1;
    if (k <= n && n <= 21) {
        out = copyDigits(digits, k, out);
        out = std::fill_n(out, n - k, '0');
    } else if (0 < n && n <= 21) {
        out = copyDigits(digits, n, out);
        *out++ = '.';
        out = copyDigits(digits + n, k - n, out);
    } else if (-6 < n && n <= 0) {
        *out++ = '0';
        *out++ = '.';
        out = std::fill_n(out, -n, '0');
        out = copyDigits(digits, k, out);
    } else {
        *out++ = digits[0];
        if (k > 1) {
            *out++ = '.';
            out = copyDigits(digits + 1, k - 1, out);
        }
        *out++ = 'e';
        *out++ = n - 1 < 0 ? '-' : '+';
        out = std::to_chars(out, text.begin() + NumberText::Capacity, std::abs(n - 1)).ptr;
    }
    text.resize(static_cast<std::size_t>(out - text.begin()));
}

} // namespace

NumberText formatNumber(double value)
{
    // One named result on every path, built in place: no copy of the text.
    NumberText text;
    if (value == 0.0)
        text = NumberText("0", 1);
    else if (std::isnan(value))
        text = NumberText("NaN", 3);
    else if (std::isinf(value))
        text = value < 0 ? NumberText("-Infinity", 9) : NumberText("Infinity", 8);
    else
        layOut(value, text);
    return text;
}

} // namespace geometry
