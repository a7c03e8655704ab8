// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include "arithmetic_error.h"
#include "messages.h"
#include "number_text.h"
#include "relation_kind.h"

#include <array>
#include <optional>
#include <string_view>
#include <variant>

namespace geometry {

// The texts of the eight coordinate fields, UTF-8: x(1), x(2), y(1), y(2) of
// line I, then of line II.
using CoordinateTexts = std::array<std::string_view, 8>;

// What Calculate puts before the user, in the order it appears: each slope
// as written into its result field, then the verdict, or the failure that
// stopped the calculation. A slope the calculation did not reach is none, and
// its field keeps what it showed.
struct Calculation
{
    std::optional<NumberText> slopeI;
    std::optional<NumberText> slopeII;
    std::variant<VerdictMessage, ArithmeticError> outcome;
};

// Reads the eight texts in field order, takes slope I, then slope II, then
// runs the kind's test on the two, stopping at the first step that fails.
[[nodiscard]] Calculation calculate(RelationKind kind, const CoordinateTexts &texts);

} // namespace geometry
