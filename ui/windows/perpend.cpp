// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "perpend.h"

#include "geometry/format_number.h"
#include "ui/toolkit/operations.h"

#include <charconv>
#include <string>

namespace windows {
namespace {

using enum toolkit::ControlKind;
using toolkit::NoLimit;

// clang-format off
constexpr toolkit::ControlRow Controls[] = {
//   Control     Kind           Initial text or caption                Left  Top  Width Height Max length Tab Buddy     Spoken name
    {"Label5",   Label,         "Please enter the values for line I:",  2400,  240, 2415, 255, NoLimit, 17, {},       "Please enter the values for line 1:"},
    {"Label1",   Label,         "x(1):",                                 240,  840,  375, 255, NoLimit, 21, "Text1",  {}},
    {"Text1",    TextBox,       "4",                                     720,  720,  975, 375, 8,       11, {},       "Line 1 x(1)"},
    {"Label2",   Label,         "x(2):",                                1920,  840,  375, 255, NoLimit, 20, "Text2",  {}},
    {"Text2",    TextBox,       "8",                                    2400,  720,  975, 375, 8,       10, {},       "Line 1 x(2)"},
    {"Label3",   Label,         "y(1):",                                3600,  840,  375, 255, NoLimit, 19, "Text3",  {}},
    {"Text3",    TextBox,       "10",                                   4080,  720,  975, 375, NoLimit,  9, {},       "Line 1 y(1)"},
    {"Label4",   Label,         "y(2):",                                5280,  840,  375, 255, NoLimit, 18, "Text4",  {}},
    {"Text4",    TextBox,       "20",                                   5760,  720,  975, 375, 8,        8, {},       "Line 1 y(2)"},
    {"Label6",   Label,         "Please enter the values for line II:", 2400, 1440, 2415, 255, NoLimit, 16, {},       "Please enter the values for line 2:"},
    {"Label7",   Label,         "x(1):",                                 240, 2040,  375, 255, NoLimit, 15, "Text5",  {}},
    {"Text5",    TextBox,       "6",                                     720, 1920,  975, 375, 8,        3, {},       "Line 2 x(1)"},
    {"Label8",   Label,         "x(2):",                                1920, 2040,  375, 255, NoLimit, 14, "Text6",  {}},
    {"Text6",    TextBox,       "16",                                   2400, 1920,  975, 375, 8,        2, {},       "Line 2 x(2)"},
    {"Label9",   Label,         "y(1):",                                3600, 2040,  375, 255, NoLimit, 13, "Text7",  {}},
    {"Text7",    TextBox,       "12",                                   4080, 1920,  975, 375, 8,        1, {},       "Line 2 y(1)"},
    {"Label10",  Label,         "y(2):",                                5280, 2040,  375, 255, NoLimit, 12, "Text8",  {}},
    {"Text8",    TextBox,       "8",                                    5760, 1920,  975, 375, 8,        0, {},       "Line 2 y(2)"},
    {"Label11",  Label,         "Result of slope calculations:",        2400, 2520, 2055, 255, NoLimit, 22, {},       {}},
    {"Text11",   HiddenTextBox, "0",                                    5400, 2520,  495, 285, NoLimit, 27, {},       {}},
    {"Label12",  Label,         "Line I slope:",                         240, 3120,  975, 255, NoLimit, 23, "Text9",  {}},
    {"Text9",    TextBox,       "2.5",                                  1440, 3000, 1695, 375, NoLimit, 24, {},       "Line 1 slope"},
    {"Label13",  Label,         "Line II slope:",                       3840, 3120,  975, 255, NoLimit, 25, "Text10", {}},
    {"Text10",   TextBox,       "-0.4",                                 5040, 3000, 1695, 375, NoLimit, 26, {},       "Line 2 slope"},
    {"Command2", PushButton,    "Clear all",                             360, 3720, 1215, 375, NoLimit,  6, {},       {}},
    {"Command3", PushButton,    "Default values",                       1920, 3720, 1455, 375, NoLimit,  5, {},       {}},
    {"Command1", DefaultButton, "Calculate",                            3720, 3720, 1335, 375, NoLimit,  7, {},       {}},
    {"Command4", PushButton,    "Close",                                5400, 3720, 1335, 375, NoLimit,  4, {},       {}},
};
// clang-format on

constexpr int LastHelpUse = 7;

// The uses counted so far: Text11 holds them, written by Help alone.
int helpUses(const std::string &counter)
{
    int uses = 0;
    std::from_chars(counter.data(), counter.data() + counter.size(), uses);
    return uses;
}

} // namespace

Perpend::Perpend()
    : RelationWindow({.caption = "Line Perpendicularity",
                      .clientSize = {7155, 4350},
                      .controls = Controls,
                      .kind = geometry::RelationKind::Perpendicular})
    , Text11(textBox("Text11"))
{
}

void Perpend::mnuHelp_Click()
{
    if (helpUses(toolkit::getText(Text11)) != LastHelpUse) {
        toolkit::showMessage(this,
                             "Lines are perpendicular if the slopes are negative reciprocals of each other. You can "
                             "check the perpendicularity of two lines by defining them with this program.",
                             "How to use...", toolkit::MessageIcon::Information);
        const int uses = helpUses(toolkit::getText(Text11)) + 1;
        toolkit::setText(Text11, geometry::formatNumber(uses));
    } else {
        toolkit::showMessage(this,
                             "Greetings from outer space! What have you been doing asking for help so many times! At "
                             "least you found this Easter egg! :P",
                             "Easter egg!", toolkit::MessageIcon::Information);
    }
}

} // namespace windows
