// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include "form_window.h"

#include <QObject>

#include <functional>

class QAbstractButton;

namespace toolkit {

// A button's command. A click runs it through its window's dispatch;
// pressButton runs it at once, inside the command that presses the button,
// whose dispatch then reports any failure: a command runs through dispatch
// once, however it was started.
class ClickCommand : public QObject
{
    Q_OBJECT

public:
    // Owned by the button.
    ClickCommand(QAbstractButton *button, FormWindow *window, std::function<void()> command);

    // The button's command, or none for a button without one.
    [[nodiscard]] static const ClickCommand *of(const QAbstractButton *button);

    void run() const { m_command(); }

private:
    std::function<void()> m_command;
};

// A button's click runs the window's handler.
template<class Window>
void onClick(QAbstractButton *button, Window *window, void (Window::*handler)())
{
    new ClickCommand(button, window, [window, handler] { (window->*handler)(); });
}

} // namespace toolkit
