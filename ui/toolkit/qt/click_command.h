// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

#include <functional>

class QAbstractButton;

namespace toolkit {

// A button's command (onClick). A click runs it through its window's dispatch;
// pressButton runs it at once, inside the command that presses the button,
// whose dispatch then reports any failure: a command runs through dispatch
// once, however it was started.
class ClickCommand : public QObject
{
    Q_OBJECT

public:
    // How a click runs a command: through the dispatch of the button's window.
    using Runner = std::function<void(const std::function<void()> &)>;

    // Owned by the button.
    ClickCommand(QAbstractButton *button, Runner runOnClick, std::function<void()> command);

    // The button's command, or none for a button without one.
    [[nodiscard]] static const ClickCommand *of(const QAbstractButton *button);

    void run() const { m_command(); }

private:
    std::function<void()> m_command;
};

} // namespace toolkit
