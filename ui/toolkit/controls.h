// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

namespace toolkit {

// The controls of a window, as its commands hold them. What they are is the
// binding's: each binding defines these classes (the Qt binding as its
// widgets), and the windows only pass them to the operations
// (operations.h).
class Label;
class TextBox;
class PushButton;

// A drop-down menu of a window's menu bar, and an item of it or of the bar.
class Menu;
class MenuItem;

// How a menu item's command answers the student, which says where the
// keyboard focus goes around it.
enum class MenuAnswer {
    InTheWindow,   // it changes the window (and may announce what it did)
    InAMessageBox, // it shows a message box
};

} // namespace toolkit
