// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include "message_icon.h"

#include <string_view>

namespace geometry {

// The test a relation window runs on its two slopes.
enum class RelationKind { Parallel, Perpendicular };

// What a verdict box shows.
struct VerdictMessage
{
    std::string_view prompt;
    std::string_view title;
    MessageIcon icon = MessageIcon::Information;

    friend bool operator==(const VerdictMessage &, const VerdictMessage &) = default;
};

[[nodiscard]] VerdictMessage verdictMessage(RelationKind kind, bool holds) noexcept;

} // namespace geometry
