// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "relation_window.h"

#include "core_messages.h"

#include "geometry/calculation.h"
#include "ui/toolkit/operations.h"

#include <algorithm>

namespace windows {

using enum toolkit::MenuAnswer;

RelationWindow::RelationWindow(const RelationDesign &design)
    : toolkit::Window(design.caption, design.clientSize, design.controls)
    , Text1(textBox("Text1"))
    , Text2(textBox("Text2"))
    , Text3(textBox("Text3"))
    , Text4(textBox("Text4"))
    , Text5(textBox("Text5"))
    , Text6(textBox("Text6"))
    , Text7(textBox("Text7"))
    , Text8(textBox("Text8"))
    , Text9(textBox("Text9"))
    , Text10(textBox("Text10"))
    , Command1(button("Command1"))
    , Command2(button("Command2"))
    , Command3(button("Command3"))
    , Command4(button("Command4"))
    , Label1(label("Label1"))
    , Label2(label("Label2"))
    , Label3(label("Label3"))
    , Label4(label("Label4"))
    , Label5(label("Label5"))
    , Label6(label("Label6"))
    , Label7(label("Label7"))
    , Label8(label("Label8"))
    , Label9(label("Label9"))
    , Label10(label("Label10"))
    , Label11(label("Label11"))
    , Label12(label("Label12"))
    , Label13(label("Label13"))
    , mnuAction(addMenu("Action"))
    // clang-format off
    , mnuCalculate(addMenuItem(mnuAction, "Calculate",      InAMessageBox, [this] { mnuCalculate_Click(); }))
    , mnuClear(addMenuItem(mnuAction,     "Clear all",      InTheWindow,   [this] { mnuClear_Click(); }))
    , mnuDefault(addMenuItem(mnuAction,   "Default values", InTheWindow,   [this] { mnuDefault_Click(); }))
    , mnuClose(addMenuItem(mnuAction,     "Close",          InTheWindow,   [this] { mnuClose_Click(); }))
    , mnuRead(addMenuItem(                "Read Me!!",      InAMessageBox, [this] { mnuRead_Click(); }))
    , mnuHelp(addMenuItem(                "Help",           InAMessageBox, [this] { mnuHelp_Click(); }))
    // clang-format on
    , m_kind(design.kind)
{
    // The worked example is where the window starts: its design's initial texts.
    const auto boxes = coordinateBoxes();
    std::transform(boxes.begin(), boxes.end(), m_defaultValues.begin(),
                   [](const toolkit::TextBox *box) { return toolkit::getText(box); });
    for (toolkit::TextBox *box : boxes)
        toolkit::setToolTip(box, "Enter a value here.");

    setFailureWords(describeArithmeticFailure);
    toolkit::onClick(Command1, this, &RelationWindow::Command1_Click);
    toolkit::onClick(Command2, this, &RelationWindow::Command2_Click);
    toolkit::onClick(Command3, this, &RelationWindow::Command3_Click);
    toolkit::onClick(Command4, this, &RelationWindow::Command4_Click);
}

std::array<toolkit::TextBox *, 8> RelationWindow::coordinateBoxes() const
{
    return {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8};
}

void RelationWindow::Command1_Click()
{
    const auto boxes = coordinateBoxes();
    std::array<std::string, 8> texts;
    std::transform(boxes.begin(), boxes.end(), texts.begin(),
                   [](const toolkit::TextBox *box) { return toolkit::getText(box); });
    geometry::CoordinateTexts coordinates;
    std::copy(texts.begin(), texts.end(), coordinates.begin());

    const geometry::Calculation result = geometry::calculate(m_kind, coordinates);
    if (result.slopeI)
        toolkit::setText(Text9, *result.slopeI);
    if (result.slopeII)
        toolkit::setText(Text10, *result.slopeII);
    // A failed step leaves the command, as any failure does; its dispatch reports it.
    if (const auto *failure = std::get_if<geometry::ArithmeticError>(&result.outcome))
        throw *failure;
    toolkit::showMessage(this, toBoxMessage(std::get<geometry::VerdictMessage>(result.outcome)));
}

void RelationWindow::Command2_Click()
{
    for (toolkit::TextBox *box : coordinateBoxes())
        toolkit::setText(box, {});
    toolkit::announce(this, "All boxes cleared.");
}

void RelationWindow::Command3_Click()
{
    const auto boxes = coordinateBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        toolkit::setText(boxes[i], m_defaultValues[i]);
    toolkit::announce(this, "Default values restored.");
}

void RelationWindow::Command4_Click()
{
    toolkit::closeWindow(this);
}

void RelationWindow::mnuCalculate_Click()
{
    toolkit::pressButton(Command1);
}

void RelationWindow::mnuClear_Click()
{
    toolkit::pressButton(Command2);
}

void RelationWindow::mnuDefault_Click()
{
    toolkit::pressButton(Command3);
}

void RelationWindow::mnuClose_Click()
{
    toolkit::closeWindow(this);
}

void RelationWindow::mnuRead_Click()
{
    toolkit::showMessage(this, "Caution: x(2) - x(1) should not result in zero or an Overflow error will occur.",
                         "Caution", toolkit::MessageIcon::Warning);
}

} // namespace windows
