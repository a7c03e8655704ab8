#include "number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace geometry {

std::string formatNumber(double value)
{
    if (value == 0.0)
        return "0";
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";

    // Shortest round-trip digits in scientific form, e.g. "-2.5e-01".
    std::array<char, 32> buffer {};
    const auto result
        = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific);
    const std::string_view scientific(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));

    const bool negative = scientific.front() == '-';
    const std::size_t exponentMark = scientific.find('e');
    std::string digits;
    for (const char c : scientific.substr(negative ? 1 : 0, exponentMark - (negative ? 1 : 0)))
        if (c != '.')
            digits += c;
    const int exponent = std::atoi(scientific.data() + exponentMark + 1);

    // Lay the digits out as ECMAScript's Number::toString does: k digits, and
    // the decimal point n places from the left of the first one.
    const int k = static_cast<int>(digits.size());
    const int n = exponent + 1;
    std::string text = negative ? "-" : "";
    if (k <= n && n <= 21) {
        text += digits;
        text.append(static_cast<std::size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        text += digits.substr(0, static_cast<std::size_t>(n));
        text += '.';
        text += digits.substr(static_cast<std::size_t>(n));
    } else if (-6 < n && n <= 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-n), '0');
        text += digits;
    } else {
        text += digits.front();
        if (k > 1) {
            text += '.';
            text += digits.substr(1);
        }
        text += n - 1 < 0 ? "e-" : "e+";
        text += std::to_string(std::abs(n - 1));
    }
    return text;
}

} // namespace geometry
