// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "format_number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>

namespace geometry {
namespace {

// A double needs at most 17 significant digits to read back to itself.
constexpr std::size_t MaxDigits = 17;

// The longest texts of each layout (see layOut below):
// "-0.00000" and 17 digits, for the smallest plain value;
constexpr std::size_t LongestPlainFraction = 1 + 2 + 5 + MaxDigits;
// "-" and 21 digits, below 1e21;
constexpr std::size_t LongestPlainInteger = 1 + 21;
// "-d." and 16 digits, then "e-308".
constexpr std::size_t LongestExponentForm = 1 + MaxDigits + 1 + 5;
static_assert(std::max({LongestPlainFraction, LongestPlainInteger, LongestExponentForm}) <= NumberText::Capacity);

// A positive decimal d1.d2…dk × 10^exponent: the digits without a point,
// and the power of ten of the first one (as in scientific notation; Ryu's
// decimal value counts its exponent from the last digit instead).
struct Decimal
{
    std::array<char, MaxDigits> digits {};
    std::size_t count = 0; // k
    int exponent = 0;

    [[nodiscard]] std::string_view digitText() const { return {digits.data(), count}; }
};

// The shortest decimal that reads back to a finite, positive double.
Decimal shortestDecimal(double magnitude)
{
    // std::to_chars' scientific form holds the shortest round-trip digits:
    // "d.ddde+XX", "de-XXX" and the like.
    std::array<char, 32> scientific {};
    const char *const first = scientific.data();
    const char *const end = std::to_chars(scientific.data(), scientific.data() + scientific.size(), magnitude,
                                          std::chars_format::scientific)
                                .ptr;
    // The exponent field is the last few characters: 'e', a sign, 2 or 3 digits.
    const char *const mark
        = std::find(std::make_reverse_iterator(end), std::make_reverse_iterator(first), 'e').base() - 1;

    // The first digit, then those after the point ("d.ddd"), if any.
    Decimal decimal;
    decimal.digits[0] = first[0];
    decimal.count = 1;
    if (first[1] == '.') {
        const char *const fraction = first + 2;
        std::copy(fraction, mark, decimal.digits.begin() + 1);
        decimal.count += static_cast<std::size_t>(mark - fraction);
    }
    // Then the exponent: its sign, and its digits up to the end.
    for (const char *digit = mark + 2; digit != end; ++digit)
        decimal.exponent = decimal.exponent * 10 + (*digit - '0');
    if (mark[1] == '-')
        decimal.exponent = -decimal.exponent;
    return decimal;
}

// An exponent of up to three digits, as written after its sign: "7", "21", "308".
void appendWithoutLeadingZeros(int power, NumberText &text)
{
    if (power >= 100)
        text.append(static_cast<char>('0' + power / 100));
    if (power >= 10)
        text.append(static_cast<char>('0' + power / 10 % 10));
    text.append(static_cast<char>('0' + power % 10));
}

// Lays the digits out as ECMAScript's Number::toString does: plain decimal
// for 1e-6 <= x < 1e21, exponent notation otherwise.
void layOut(const Decimal &decimal, NumberText &text)
{
    const std::string_view digits = decimal.digitText();
    const auto k = static_cast<int>(decimal.count);
    const int n = decimal.exponent + 1; // the point stands n places right of the first digit

    if (n <= -6 || 21 < n) { // "d.ddde-7", "de+21"
        text.append(digits.front());
        if (k > 1) {
            text.append('.');
            text.append(digits.substr(1));
        }
        text.append('e');
        text.append(decimal.exponent < 0 ? '-' : '+');
        appendWithoutLeadingZeros(std::abs(decimal.exponent), text);
    } else if (k <= n) { // an integer: the digits, then zeros up to the point
        text.append(digits);
        text.append(static_cast<std::size_t>(n - k), '0');
    } else if (0 < n) { // the point among the digits
        text.append(digits.substr(0, static_cast<std::size_t>(n)));
        text.append('.');
        text.append(digits.substr(static_cast<std::size_t>(n)));
    } else { // "0.", up to five zeros, then the digits
        text.append("0.");
        text.append(static_cast<std::size_t>(-n), '0');
        text.append(digits);
    }
}

} // namespace

NumberText formatNumber(double value)
{
    if (value == 0.0)
        return NumberText("0");
    if (std::isnan(value))
        return NumberText("NaN");
    if (std::isinf(value))
        return NumberText(value < 0 ? "-Infinity" : "Infinity");

    NumberText text;
    if (value < 0)
        text.append('-');
    layOut(shortestDecimal(std::fabs(value)), text);
    return text;
}

} // namespace geometry
