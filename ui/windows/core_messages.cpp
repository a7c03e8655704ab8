// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "core_messages.h"

#include "geometry/arithmetic_error.h"

namespace windows {

toolkit::Message toBoxMessage(const geometry::Message &message)
{
    return {std::string(message.prompt), std::string(message.title),
            message.icon == geometry::MessageIcon::Warning ? toolkit::MessageIcon::Warning
                                                           : toolkit::MessageIcon::Information};
}

std::optional<toolkit::Message> describeArithmeticFailure(const std::exception &failure)
{
    if (const auto *arithmetic = dynamic_cast<const geometry::ArithmeticError *>(&failure))
        return toBoxMessage(geometry::failureMessage(arithmetic->kind()));
    return std::nullopt;
}

} // namespace windows
