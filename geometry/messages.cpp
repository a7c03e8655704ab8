// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "messages.h"

namespace geometry {
namespace {

using enum MessageIcon;

// Every word a calculation's result puts before the user, in one place.
// clang-format off
constexpr Message Parallel       {"The given (defined) lines are parallel!",          "Lines are Parallel!",      Information};
constexpr Message NotParallel    {"The given (defined) lines are NOT parallel.",      "Lines NOT Parallel.",      Information};
constexpr Message Perpendicular  {"The given (defined) lines are perpendicular!",     "Lines are Perpendicular.", Information};
constexpr Message NotPerpendicular{"The given (defined) lines are NOT perpendicular.", "Lines NOT Perpendicular.", Information};
// slopeOf throws this kind when x2 - x1 is zero, which for finite doubles means equal values, so
// the text can name the cause.
constexpr Message DivisionByZero {"Arithmetic failure: division by zero. A vertical line, with x(2) equal to x(1), has no slope.",
                                  "Arithmetic Error: Division by Zero", Warning};
// The kind does not tell which step failed: a coordinate as read, a difference, a quotient or the
// product of the slopes. Hence "a number or a result".
constexpr Message Overflow       {"Arithmetic failure: overflow. A number or a result is too large to calculate with.",
                                  "Arithmetic Error: Overflow", Warning};
// clang-format on

} // namespace

// The returned copy holds views of string literals, so its texts stay valid as long as the program
// runs.
VerdictMessage verdictMessage(RelationKind kind, bool holds) noexcept
{
    if (kind == RelationKind::Parallel)
        return holds ? Parallel : NotParallel;
    return holds ? Perpendicular : NotPerpendicular;
}

Message failureMessage(ArithmeticError::Kind kind) noexcept
{
    // Whatever is not DivisionByZero reads as overflow, so a further kind would need its own
    // branch here.
    return kind == ArithmeticError::Kind::DivisionByZero ? DivisionByZero : Overflow;
}

} // namespace geometry
