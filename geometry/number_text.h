#pragma once

#include <string>
#include <string_view>

namespace geometry {

// Reads the number a field's text begins with, correctly rounded to the
// nearest double; a text that does not begin with a number reads 0.
// Throws ArithmeticError(Overflow) for a number beyond the double range.
// Accepted: leading spaces and tabs, an optional sign, digits with at most one
// '.', and an optional exponent ("e" or "E", optional sign, at least one digit).
// Reading stops at the first character that cannot continue the number.
[[nodiscard]] double readCoordinate(std::string_view text);

// The shortest text that reads back to the same double, laid out as plain
// decimal for 1e-6 <= |x| < 1e21 and in exponent notation ("1e+200", "-2.5e-10")
// otherwise. Both zeros render "0"; the decimal point is always '.'.
[[nodiscard]] std::string formatNumber(double value);

} // namespace geometry
