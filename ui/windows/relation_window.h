// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include "geometry/relation_kind.h"
#include "ui/toolkit/form_window.h"

#include <array>
#include <span>
#include <string_view>

class QAction;
class QMenu;

namespace windows {

// What a relation window is made of beyond the controls and commands all
// relation windows share.
struct RelationDesign
{
    QString caption;
    toolkit::TwipSize clientSize;
    std::span<const toolkit::ControlRow> controls; // the initial texts of Text1 to Text8 are the default values
    geometry::RelationKind kind;
};

// The common base of the windows that test two lines for a relation: their
// coordinate and result text boxes, buttons, menu and every command but Help.
class RelationWindow : public toolkit::FormWindow
{
    Q_OBJECT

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
    QLineEdit *const Text1;
    QLineEdit *const Text2;
    QLineEdit *const Text3;
    QLineEdit *const Text4;
    // Line II, in the same order.
    QLineEdit *const Text5;
    QLineEdit *const Text6;
    QLineEdit *const Text7;
    QLineEdit *const Text8;
    // The two slopes: written by Calculate, never read.
    QLineEdit *const Text9;
    QLineEdit *const Text10;

    QPushButton *const Command1;
    QPushButton *const Command2;
    QPushButton *const Command3;
    QPushButton *const Command4;

    QLabel *const Label1;
    QLabel *const Label2;
    QLabel *const Label3;
    QLabel *const Label4;
    QLabel *const Label5;
    QLabel *const Label6;
    QLabel *const Label7;
    QLabel *const Label8;
    QLabel *const Label9;
    QLabel *const Label10;
    QLabel *const Label11;
    QLabel *const Label12;
    QLabel *const Label13;

    QMenu *const mnuAction;
    QAction *const mnuCalculate;
    QAction *const mnuClear;
    QAction *const mnuDefault;
    QAction *const mnuClose;
    QAction *const mnuRead;
    QAction *const mnuHelp;

    // Text1 to Text8: x(1), x(2), y(1), y(2) of line I, then of line II.
    [[nodiscard]] std::array<QLineEdit *, 8> coordinateBoxes() const;

protected:
    RelationWindow(const RelationDesign &design, QWidget *parent);

private:
    std::array<QString, 8> m_defaultValues; // Text1 to Text8
    geometry::RelationKind m_kind;
};

} // namespace windows
