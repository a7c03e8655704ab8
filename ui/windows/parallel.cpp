// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "parallel.h"

#include "ui/toolkit/operations.h"

namespace windows {
namespace {

using enum toolkit::ControlKind;
using toolkit::NoLimit;

// clang-format off
constexpr toolkit::ControlRow Controls[] = {
//   Control     Kind           Initial text or caption                Left  Top  Width Height Max length Tab Buddy     Spoken name
    {"Label5",   Label,         "Please enter the points for line I:",  2280,  240, 2415, 255, NoLimit, 12, {},       "Please enter the points for line 1:"},
    {"Label1",   Label,         "x(1):",                                 360,  840,  375, 255, NoLimit,  0, "Text1",  {}},
    {"Text1",    TextBox,       "4",                                     840,  720,  975, 375, 8,        1, {},       "Line 1 x(1)"},
    {"Label2",   Label,         "x(2):",                                2040,  840,  375, 255, NoLimit,  2, "Text2",  {}},
    {"Text2",    TextBox,       "8",                                    2520,  720,  975, 375, 8,        3, {},       "Line 1 x(2)"},
    {"Label3",   Label,         "y(1):",                                3840,  840,  375, 255, NoLimit,  4, "Text3",  {}},
    {"Text3",    TextBox,       "10",                                   4320,  720,  975, 375, NoLimit,  5, {},       "Line 1 y(1)"},
    {"Label4",   Label,         "y(2):",                                5520,  840,  375, 255, NoLimit,  6, "Text4",  {}},
    {"Text4",    TextBox,       "20",                                   6000,  720,  975, 375, 8,        7, {},       "Line 1 y(2)"},
    {"Label6",   Label,         "Please enter the points for line II:", 2280, 1440, 2415, 255, NoLimit, 13, {},       "Please enter the points for line 2:"},
    {"Label7",   Label,         "x(1):",                                 360, 2040,  375, 255, NoLimit, 14, "Text5",  {}},
    {"Text5",    TextBox,       "6",                                     840, 1920,  975, 375, 8,       15, {},       "Line 2 x(1)"},
    {"Label8",   Label,         "x(2):",                                2040, 2040,  375, 255, NoLimit, 16, "Text6",  {}},
    {"Text6",    TextBox,       "10",                                   2520, 1920,  975, 375, 8,       17, {},       "Line 2 x(2)"},
    {"Label9",   Label,         "y(1):",                                3840, 2040,  375, 255, NoLimit, 18, "Text7",  {}},
    {"Text7",    TextBox,       "12",                                   4320, 1920,  975, 375, 8,       20, {},       "Line 2 y(1)"},
    {"Label10",  Label,         "y(2):",                                5520, 2040,  375, 255, NoLimit, 19, "Text8",  {}},
    {"Text8",    TextBox,       "22",                                   6000, 1920,  975, 375, 8,       21, {},       "Line 2 y(2)"},
    {"Label13",  Label,         "Results of slope calculations:",       2400, 2640, 2175, 255, NoLimit, 26, {},       {}},
    {"Label11",  Label,         "Line I slope:",                         360, 3240,  975, 255, NoLimit, 22, "Text9",  {}},
    {"Text9",    TextBox,       "2.5",                                  1560, 3120, 1575, 375, NoLimit, 24, {},       "Line 1 slope"},
    {"Label12",  Label,         "Line II slope:",                       3600, 3240,  975, 255, NoLimit, 23, "Text10", {}},
    {"Text10",   TextBox,       "2.5",                                  4920, 3120, 1575, 375, NoLimit, 25, {},       "Line 2 slope"},
    {"Command2", PushButton,    "Clear all",                             360, 3840, 1215, 375, NoLimit,  9, {},       {}},
    {"Command3", PushButton,    "Default values",                       2040, 3840, 1455, 375, NoLimit, 10, {},       {}},
    {"Command1", DefaultButton, "Calculate",                            3960, 3840, 1335, 375, NoLimit,  8, {},       {}},
    {"Command4", PushButton,    "Close",                                5760, 3840, 1335, 375, NoLimit, 11, {},       {}},
};
// clang-format on

} // namespace

Parallel::Parallel()
    : RelationWindow({.caption = "Parallel Lines",
                      .clientSize = {7365, 4485},
                      .controls = Controls,
                      .kind = geometry::RelationKind::Parallel})
{
}

void Parallel::mnuHelp_Click()
{
    toolkit::showMessage(this,
                         "Defined lines are parallel if their slopes are the same. You define the lines by entering "
                         "the points, and the program will tell you whether the lines are parallel or not.",
                         "How to use...", toolkit::MessageIcon::Information);
}

} // namespace windows
