// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "relation_window.h"

#include "core_messages.h"

#include "geometry/calculation.h"
#include "ui/toolkit/accessibility/announcement.h"
#include "ui/toolkit/click_command.h"
#include "ui/toolkit/message_box.h"
#include "ui/toolkit/operations.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <algorithm>

namespace windows {
namespace {

using enum toolkit::MenuAnswer;

// A surrogate without its partner is no character, and Qt versions write it
// to UTF-8 differently (6.8 as '?', 6.11 not at all, which would join the
// digits around it); as U+FFFD it is, on every version, a character that is
// not part of a number.
QString withLoneSurrogatesReplaced(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (text.at(i).isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

std::string_view view(const QByteArray &text)
{
    return {text.constData(), static_cast<std::size_t>(text.size())};
}

} // namespace

RelationWindow::RelationWindow(const RelationDesign &design, QWidget *parent)
    : toolkit::FormWindow(design.caption, design.clientSize, design.controls, parent)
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
    , mnuAction(addMenu(QStringLiteral("Action")))
    // clang-format off
    , mnuCalculate(addMenuItem(mnuAction, QStringLiteral("Calculate"),      InAMessageBox, [this] { mnuCalculate_Click(); }))
    , mnuClear(addMenuItem(mnuAction,     QStringLiteral("Clear all"),      InTheWindow,   [this] { mnuClear_Click(); }))
    , mnuDefault(addMenuItem(mnuAction,   QStringLiteral("Default values"), InTheWindow,   [this] { mnuDefault_Click(); }))
    , mnuClose(addMenuItem(mnuAction,     QStringLiteral("Close"),          InTheWindow,   [this] { mnuClose_Click(); }))
    , mnuRead(addMenuItem(                QStringLiteral("Read Me!!"),      InAMessageBox, [this] { mnuRead_Click(); }))
    , mnuHelp(addMenuItem(                QStringLiteral("Help"),           InAMessageBox, [this] { mnuHelp_Click(); }))
    // clang-format on
    , m_kind(design.kind)
{
    // The worked example is where the window starts: its design's initial texts.
    std::ranges::transform(coordinateBoxes(), m_defaultValues.begin(),
                           [](const QLineEdit *box) { return toolkit::getText(box); });
    for (QLineEdit *box : coordinateBoxes())
        box->setToolTip(QStringLiteral("Enter a value here."));

    setFailureWords(describeArithmeticFailure);
    toolkit::onClick(Command1, this, &RelationWindow::Command1_Click);
    toolkit::onClick(Command2, this, &RelationWindow::Command2_Click);
    toolkit::onClick(Command3, this, &RelationWindow::Command3_Click);
    toolkit::onClick(Command4, this, &RelationWindow::Command4_Click);
}

std::array<QLineEdit *, 8> RelationWindow::coordinateBoxes() const
{
    return {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8};
}

void RelationWindow::Command1_Click()
{
    const auto boxes = coordinateBoxes();
    std::array<QByteArray, 8> texts;
    std::ranges::transform(boxes, texts.begin(), [](const QLineEdit *box) {
        return withLoneSurrogatesReplaced(toolkit::getText(box)).toUtf8();
    });
    geometry::CoordinateTexts coordinates;
    std::ranges::transform(texts, coordinates.begin(), view);

    const geometry::Calculation result = geometry::calculate(m_kind, coordinates);
    if (result.slopeI)
        toolkit::setText(Text9, toolkit::toQString(*result.slopeI));
    if (result.slopeII)
        toolkit::setText(Text10, toolkit::toQString(*result.slopeII));
    // A failed step leaves the command, as any failure does; its dispatch reports it.
    if (const auto *failure = std::get_if<geometry::ArithmeticError>(&result.outcome))
        throw *failure;
    toolkit::showMessage(this, toBoxMessage(std::get<geometry::VerdictMessage>(result.outcome)));
}

void RelationWindow::Command2_Click()
{
    for (QLineEdit *box : coordinateBoxes())
        toolkit::setText(box, QString());
    toolkit::announce(this, QStringLiteral("All boxes cleared."));
}

void RelationWindow::Command3_Click()
{
    const auto boxes = coordinateBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        toolkit::setText(boxes[i], m_defaultValues[i]);
    toolkit::announce(this, QStringLiteral("Default values restored."));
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
    toolkit::showMessage(
        this, QStringLiteral("Caution: x(2) - x(1) should not result in zero or an Overflow error will occur."),
        QStringLiteral("Caution"), toolkit::MessageIcon::Warning);
}

} // namespace windows
