// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

// The program's operations (ui/toolkit/operations.h) on Qt's widgets.

#include "ui/toolkit/operations.h"

#include "click_command.h"
#include "controls.h"
#include "form_window.h"
#include "message_box.h"
#include "widget_operations.h"

#include "accessibility/announcement.h"

namespace toolkit {

std::string getText(const TextBox *box)
{
    // toUtf8 turns a surrogate without its partner into U+FFFD, so the caller gets valid UTF-8
    // whatever was typed.
    return toUtf8(boxText(box));
}

void setText(TextBox *box, std::string_view text)
{
    setBoxText(box, toQString(text));
}

void setToolTip(TextBox *box, std::string_view text)
{
    box->setToolTip(toQString(text));
}

void onClick(PushButton *button, std::function<void()> command)
{
    new ClickCommand(
        button,
        [button](const std::function<void()> &run) {
            // Looked up when the command is run, not when it is attached, so the button may join
            // its form window after this call; under any other top-level widget the command does
            // not run.
            if (auto *window = qobject_cast<FormWindow *>(button->window()))
                window->runCommand(run);
        },
        std::move(command));
}

void pressButton(PushButton *button)
{
    // The cast picks the QAbstractButton overload; without it this function would call itself
    // without end.
    pressButton(static_cast<QAbstractButton *>(button));
}

void closeWindow(Window *window)
{
    closeWindow(window->form());
}

void showMessage(Window *window, const Message &message)
{
    showMessage(window->form(), message);
}

void showMessage(Window *window, std::string_view prompt, std::string_view title, MessageIcon icon)
{
    // Blocks until the message box is dismissed, so code after the call sees whatever other
    // handlers changed meanwhile.
    showMessage(window->form(), toQString(prompt), toQString(title), icon);
}

void announce(Window *window, std::string_view message)
{
    announce(window->form(), toQString(message));
}

} // namespace toolkit
