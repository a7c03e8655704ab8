// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include "arithmetic_error.h"
#include "relation_kind.h"

#include <string_view>

namespace geometry {

// The icon of a message box.
enum class MessageIcon { Information, Warning };

// A message box as the user reads it: its text, its title and its icon.
struct Message
{
    std::string_view prompt;
    std::string_view title;
    MessageIcon icon = MessageIcon::Information;

    friend bool operator==(const Message &, const Message &) = default;
};

// What a verdict message box shows.
using VerdictMessage = Message;

// The message box that tells whether the relation holds.
[[nodiscard]] VerdictMessage verdictMessage(RelationKind kind, bool holds) noexcept;

// The message box that reports a calculation stopped by a failing step.
[[nodiscard]] Message failureMessage(ArithmeticError::Kind kind) noexcept;

} // namespace geometry
