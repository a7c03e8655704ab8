// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/toolkit/form_window.h"

namespace windows {

// The start-up window: opens the two relation windows.
class Select : public toolkit::FormWindow
{
    Q_OBJECT

public:
    explicit Select(QWidget *parent = nullptr);

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    QPushButton *const Command1;
    QPushButton *const Command2;
    QPushButton *const Command3;
    QLabel *const Label1;
};

} // namespace windows
