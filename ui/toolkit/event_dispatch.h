// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractButton>

#include <functional>

namespace toolkit {

// Runs one click handler. Every button and menu handler goes through here,
// so a failing calculation is reported in one place and no exception of any
// type reaches Qt's event loop; the program carries on afterwards.
void dispatch(QWidget *window, const std::function<void()> &handler);

// A button's click runs the window's handler through dispatch. (A menu
// item's command does too: FormWindow::addMenuItem.)
template<class Window>
void onClick(QAbstractButton *button, Window *window, void (Window::*handler)())
{
    QObject::connect(button, &QAbstractButton::clicked, window,
                     [window, handler] { dispatch(window, [window, handler] { (window->*handler)(); }); });
}

} // namespace toolkit
