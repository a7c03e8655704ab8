// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "arithmetic_error.h"

namespace geometry {

const char *ArithmeticError::what() const noexcept
{
    return m_kind == Kind::DivisionByZero ? "division by zero" : "overflow";
}

} // namespace geometry
