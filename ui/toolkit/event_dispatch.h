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

// A slot that runs the window's handler through dispatch.
template<class Window>
auto dispatching(Window *window, void (Window::*handler)())
{
    return [window, handler] { dispatch(window, [window, handler] { (window->*handler)(); }); };
}

template<class Window>
void onClick(QAbstractButton *button, Window *window, void (Window::*handler)())
{
    QObject::connect(button, &QAbstractButton::clicked, window, dispatching(window, handler));
}

} // namespace toolkit
