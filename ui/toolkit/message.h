// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace toolkit {

// The icon of a message box.
enum class MessageIcon { Information, Warning };

// A message box's text, title and icon, in UTF-8.
struct Message
{
    std::string prompt;
    std::string title;
    MessageIcon icon = MessageIcon::Information;
};

} // namespace toolkit
