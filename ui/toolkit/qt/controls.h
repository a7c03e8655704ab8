// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include "text_box.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace toolkit {

// The controls a window's commands hold, as Qt's widgets. They add nothing
// to Qt's classes (no meta-object of their own either), so that Qt, its
// styles and its accessibility bridge treat them as the widgets they are.
// The text box is TextBox (text_box.h).

class Label : public QLabel
{
public:
    using QLabel::QLabel;
};

class PushButton : public QPushButton
{
public:
    using QPushButton::QPushButton;
};

class Menu : public QMenu
{
public:
    using QMenu::QMenu;
};

class MenuItem : public QAction
{
public:
    using QAction::QAction;
};

} // namespace toolkit
