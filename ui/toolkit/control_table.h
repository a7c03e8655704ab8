// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

namespace toolkit {

enum class ControlKind {
    Label,
    TextBox,
    HiddenTextBox, // read and written by code only: never shown, never focused
    PushButton,
    DefaultButton, // pressed by Enter from any text box of its window
};

// A text box without a length limit; also the limit column of other controls.
inline constexpr int NoLimit = -1;

// One row of a window's design table. Positions and sizes are in twips
// (1440 to the inch), measured from the top-left corner of the client area.
struct ControlRow
{
    std::string_view name;
    ControlKind kind;
    std::string_view caption; // a label's or button's caption, a text box's initial text
    int left;
    int top;
    int width;
    int height;
    int maxLength;
    int tabIndex;
    std::string_view buddy; // a label's: the control it names, for assistive technology; or none
    // What assistive technology calls the control, where its caption or its
    // label does not say it whole ("Line 1 x(1)" for the text box labelled
    // "x(1):"; line numbers in figures, as a speech synthesiser reads "Line I"
    // as "line eye"); or none. A text box's label carries its name too.
    std::string_view spokenName;
};

// A client-area size in twips.
struct TwipSize
{
    int width;
    int height;
};

} // namespace toolkit
