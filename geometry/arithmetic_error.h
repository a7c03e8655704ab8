// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <stdexcept>

namespace geometry {

// A floating-point step whose result is not a finite double. The arithmetic
// never traps: every step tests its own result and throws this instead.
class ArithmeticError : public std::exception
{
public:
    enum class Kind {
        DivisionByZero, // a zero denominator, 0/0 included
        Overflow,       // a value, difference, quotient or product beyond the double range
    };

    explicit ArithmeticError(Kind kind) noexcept
        : m_kind(kind)
    {
    }

    [[nodiscard]] Kind kind() const noexcept { return m_kind; }
    [[nodiscard]] const char *what() const noexcept override;

private:
    Kind m_kind;
};

} // namespace geometry
