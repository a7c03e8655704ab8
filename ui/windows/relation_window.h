// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include "geometry/relation_kind.h"
#include "ui/toolkit/window.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace windows {

// What a relation window is made of beyond the controls and commands all
// relation windows share.
struct RelationDesign
{
    std::string_view caption;
    toolkit::TwipSize clientSize;
    std::span<const toolkit::ControlRow> controls; // the initial texts of Text1 to Text8 are the default values
    geometry::RelationKind kind;
};

// The common base of the windows that test two lines for a relation: their
// coordinate and result text boxes, buttons, menu and every command but Help.
class RelationWindow : public toolkit::Window
{
public:
    void Command1_Click(); // Calculate
    void Command2_Click(); // Clear all
    void Command3_Click(); // Default values
    void Command4_Click(); // Close
    void mnuCalculate_Click();
    void mnuClear_Click();
    void mnuDefault_Click();
    void mnuClose_Click();
    void mnuRead_Click();
    virtual void mnuHelp_Click() = 0;

    // Line I: x(1), x(2), y(1), y(2).
    toolkit::TextBox *const Text1;
    toolkit::TextBox *const Text2;
    toolkit::TextBox *const Text3;
    toolkit::TextBox *const Text4;
    // Line II, in the same order.
    toolkit::TextBox *const Text5;
    toolkit::TextBox *const Text6;
    toolkit::TextBox *const Text7;
    toolkit::TextBox *const Text8;
    // The two slopes: written by Calculate, never read.
    toolkit::TextBox *const Text9;
    toolkit::TextBox *const Text10;

    toolkit::PushButton *const Command1;
    toolkit::PushButton *const Command2;
    toolkit::PushButton *const Command3;
    toolkit::PushButton *const Command4;

    toolkit::Label *const Label1;
    toolkit::Label *const Label2;
    toolkit::Label *const Label3;
    toolkit::Label *const Label4;
    toolkit::Label *const Label5;
    toolkit::Label *const Label6;
    toolkit::Label *const Label7;
    toolkit::Label *const Label8;
    toolkit::Label *const Label9;
    toolkit::Label *const Label10;
    toolkit::Label *const Label11;
    toolkit::Label *const Label12;
    toolkit::Label *const Label13;

    toolkit::Menu *const mnuAction;
    toolkit::MenuItem *const mnuCalculate;
    toolkit::MenuItem *const mnuClear;
    toolkit::MenuItem *const mnuDefault;
    toolkit::MenuItem *const mnuClose;
    toolkit::MenuItem *const mnuRead;
    toolkit::MenuItem *const mnuHelp;

    // Text1 to Text8: x(1), x(2), y(1), y(2) of line I, then of line II.
    [[nodiscard]] std::array<toolkit::TextBox *, 8> coordinateBoxes() const;

protected:
    explicit RelationWindow(const RelationDesign &design);

private:
    std::array<std::string, 8> m_defaultValues; // Text1 to Text8
    geometry::RelationKind m_kind;
};

} // namespace windows
