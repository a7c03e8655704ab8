// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include "geometry/messages.h"
#include "ui/toolkit/message.h"

#include <exception>
#include <optional>

namespace windows {

// A message of the line geometry, as a message box shows it.
[[nodiscard]] toolkit::Message toBoxMessage(const geometry::Message &message);

// The failure words of a window that calculates: the report of an
// arithmetic failure; none for any other exception.
[[nodiscard]] std::optional<toolkit::Message> describeArithmeticFailure(const std::exception &failure);

} // namespace windows
