// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "select.h"

#include "parallel.h"
#include "perpend.h"

#include "ui/toolkit/operations.h"
#include "ui/toolkit/show_window.h"

namespace windows {
namespace {

using enum toolkit::ControlKind;
using toolkit::NoLimit;

// clang-format off
constexpr toolkit::ControlRow Controls[] = {
//   Control     Kind        Caption                        Left  Top  Width Height Max length Tab Buddy     Spoken name
    {"Command1", PushButton, "Perpendicular Slopometer",    1080,  360, 2655, 375,  NoLimit,   0, {},       {}},
    {"Command2", PushButton, "Parallel Slopometer",         1080,  960, 2655, 375,  NoLimit,   1, {},       {}},
    {"Command3", PushButton, "Close",                       1080, 1560, 2655, 375,  NoLimit,   2, {},       {}},
    {"Label1",   Label,      "Choose a test for two lines.", 1320, 2160, 2295, 255, NoLimit,   3, {},       {}},
};
// clang-format on

constexpr toolkit::TwipSize ClientSize {4995, 2565};

} // namespace

// The base lays out the controls from the table before the members look them up, so each name
// asked for here must match a row in Controls.
Select::Select()
    : toolkit::Window("Selection Screen", ClientSize, Controls)
    , Command1(button("Command1"))
    , Command2(button("Command2"))
    , Command3(button("Command3"))
    , Label1(label("Label1"))
{
    // Connected in the body, once the button pointers have been initialised.
    toolkit::onClick(Command1, this, &Select::Command1_Click);
    toolkit::onClick(Command2, this, &Select::Command2_Click);
    toolkit::onClick(Command3, this, &Select::Command3_Click);
}

void Select::Command1_Click()
{
    // The window class is the only argument: showWindow keeps one window for each class in a
    // WindowSlot, which counts as empty once that window is closed.
    toolkit::showWindow<Perpend>();
}

void Select::Command2_Click()
{
    toolkit::showWindow<Parallel>();
}

void Select::Command3_Click()
{
    // Asks only for this window to close; a relation window opened from here is not addressed.
    toolkit::closeWindow(this);
}

} // namespace windows
