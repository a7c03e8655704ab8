// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/toolkit/window.h"

namespace windows {

// The start-up window: opens the two relation windows.
class Select : public toolkit::Window
{
public:
    Select();

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    toolkit::PushButton *const Command1;
    toolkit::PushButton *const Command2;
    toolkit::PushButton *const Command3;
    toolkit::Label *const Label1;
};

} // namespace windows
