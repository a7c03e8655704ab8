// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "click_command.h"

#include <QAbstractButton>

namespace toolkit {

// Keeps a button's command in a child object of the button, where of() finds it again.
ClickCommand::ClickCommand(QAbstractButton *button, Runner runOnClick, std::function<void()> command)
    : QObject(button)
    , m_command(std::move(command))
{
    // Only this connection holds the runner, so run() calls the command without it.
    connect(button, &QAbstractButton::clicked, this,
            [this, runOnClick = std::move(runOnClick)] { runOnClick(m_command); });
}

const ClickCommand *ClickCommand::of(const QAbstractButton *button)
{
    // A direct child, because the constructor parents it to the button.
    return button->findChild<ClickCommand *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace toolkit
