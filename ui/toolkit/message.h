// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace toolkit {

// The icon of a message box.
enum class MessageIcon { Information, Warning };

// A message box's text, title and icon.
struct Message
{
    QString prompt;
    QString title;
    MessageIcon icon = MessageIcon::Information;
};

} // namespace toolkit
