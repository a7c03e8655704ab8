// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "format_number.h"

#include <fmt/compile.h>

#include <algorithm>
#include <array>
#include <cmath>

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
// and the power of ten of the first one (as in scientific notation;
// Dragonbox's decimal value counts its exponent from the last digit instead).
struct Decimal
{
    std::array<char, MaxDigits> digits {};
    std::size_t count = 0; // k
    int exponent = 0;

    [[nodiscard]] std::string_view digitText() const { return {digits.data(), count}; }
};

// {fmt}'s "{}" text of a finite, positive double: the shortest digits that
// read back (it has them from Dragonbox), as plain decimal ("0.00012",
// "1000", "2.5") or with an exponent ("1.5e+300", "5e-324") by a rule of its
// own. It is at most 23 characters long: 17 digits and a point behind
// "0.000", or 17 digits, a point and "e-308".
struct ShortestText
{
    std::array<char, 32> chars {};
    const char *end = nullptr;
    const char *mark = nullptr; // its exponent's 'e', or end for none

    explicit ShortestText(double magnitude)
        : end(fmt::format_to(chars.data(), FMT_COMPILE("{}"), magnitude))
    {
        // An exponent is among the text's last five characters: 'e', a
        // sign, then two or three digits.
        mark = std::find(end - std::min<std::ptrdiff_t>(end - chars.data(), 5), end, 'e');
    }

    [[nodiscard]] const char *first() const { return chars.data(); }
    [[nodiscard]] bool hasExponent() const { return mark != end; }
    [[nodiscard]] int exponent() const
    {
        int power = 0;
        for (const char *digit = mark + 2; digit != end; ++digit)
            power = power * 10 + (*digit - '0');
        return mark[1] == '-' ? -power : power;
    }
};

// The digits and the power of ten read back out of {fmt}'s text.
Decimal decimalOf(const ShortestText &written)
{
    const char *const first = written.first();
    const char *const mark = written.mark;
    const char *const point = std::find(first, mark, '.');
    const auto append = [](Decimal &decimal, const char *from, const char *to) {
        std::copy(from, to, decimal.digits.begin() + static_cast<std::ptrdiff_t>(decimal.count));
        decimal.count += static_cast<std::size_t>(to - from);
    };

    Decimal decimal;
    if (first[0] == '0') { // "0.000ddd": the power of ten counts the zeros
        const char *const digits = std::find_if(point + 1, mark, [](char c) { return c != '0'; });
        append(decimal, digits, mark);
        decimal.exponent = -static_cast<int>(digits - point);
    } else { // "d.ddd" and "ddd.dd" before an exponent or none, "ddd00"
        append(decimal, first, point);
        if (point != mark)
            append(decimal, point + 1, mark);
        decimal.exponent = static_cast<int>(point - first) - 1;
    }
    // A plain integer's zeros up to its point ("1000") are no digits of the decimal.
    while (decimal.digits[decimal.count - 1] == '0')
        --decimal.count;
    if (written.hasExponent())
        decimal.exponent += written.exponent();
    return decimal;
}

// An exponent of up to three digits, with its sign and without leading
// zeros: "e-7", "e+21", "e-308".
void appendExponent(int exponent, NumberText &text)
{
    text.append('e');
    text.append(exponent < 0 ? '-' : '+');
    const int power = std::abs(exponent);
    if (power >= 100)
        text.append(static_cast<char>('0' + power / 100));
    if (power >= 10)
        text.append(static_cast<char>('0' + power / 10 % 10));
    text.append(static_cast<char>('0' + power % 10));
}

// Whether the layout below writes a number whose first digit stands for
// 10^exponent with an exponent.
bool takesExponent(int exponent)
{
    const int n = exponent + 1; // the point stands n places right of the first digit
    return n <= -6 || 21 < n;
}

// Lays the digits out as ECMAScript's Number::toString does: plain decimal
// for 1e-6 <= x < 1e21, exponent notation otherwise.
void layOut(const Decimal &decimal, NumberText &text)
{
    const std::string_view digits = decimal.digitText();
    const auto k = static_cast<int>(decimal.count);
    const int n = decimal.exponent + 1; // the point stands n places right of the first digit

    if (takesExponent(decimal.exponent)) { // "d.ddde-7", "de+21"
        text.append(digits.front());
        if (k > 1) {
            text.append('.');
            text.append(digits.substr(1));
        }
        appendExponent(decimal.exponent, text);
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
    const ShortestText written(std::fabs(value));
    // Most doubles are far from 1: where {fmt} and the layout below both
    // write an exponent, {fmt}'s digits stand as written ("d.ddd"), and only
    // the exponent loses its leading zeros.
    if (written.hasExponent() && takesExponent(written.exponent())) {
        text.append(std::string_view(written.first(), static_cast<std::size_t>(written.mark - written.first())));
        appendExponent(written.exponent(), text);
        return text;
    }
    layOut(decimalOf(written), text);
    return text;
}

} // namespace geometry
