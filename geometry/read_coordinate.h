// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

namespace geometry {

// Reads the number a field's text begins with, correctly rounded to the
// nearest double; a text that does not begin with a number reads 0.
// Throws ArithmeticError(Overflow) for a number beyond the double range.
// Accepted: leading spaces and tabs, an optional sign, digits with at most one
// '.', and an optional exponent ("e" or "E", optional sign, at least one digit).
// Reading stops at the first character that cannot continue the number.
[[nodiscard]] double readCoordinate(std::string_view text);

} // namespace geometry
