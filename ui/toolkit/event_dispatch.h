// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include "form_window.h"

#include <QAbstractButton>
#include <QAction>

#include <functional>
#include <type_traits>

namespace toolkit {

// Runs one click handler. Every button and menu handler goes through here,
// so a failing calculation is reported in one place and no exception ever
// reaches Qt's event loop; the program carries on afterwards.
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

// A menu command runs with the keyboard focus back on the window's controls,
// so that any box it shows hands the focus back there too.
template<class Window>
void onClick(QAction *item, Window *window, void (Window::*handler)())
{
    static_assert(std::is_base_of_v<FormWindow, Window>);
    QObject::connect(item, &QAction::triggered, window, [window, command = dispatching(window, handler)] {
        window->returnFocusToControls();
        command();
    });
}

} // namespace toolkit
