// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

// The program's operations (ui/toolkit/operations.h) on the page's elements.

#include "ui/toolkit/operations.h"

#include "controls.h"
#include "dom.h"
#include "form_window.h"
#include "message_box.h"
#include "page.h"
#include "text_box.h"

namespace toolkit {

std::string getText(const TextBox *box)
{
    return dom::readText(box->element, "value");
}

void setText(TextBox *box, std::string_view text)
{
    setBoxText(box, text);
}

void setToolTip(TextBox *box, std::string_view text)
{
    dom::setProperty(box->element, "title", text);
}

void onClick(PushButton *button, std::function<void()> command)
{
    button->command = std::move(command);
}

void pressButton(PushButton *button)
{
    // Inside the running command, which reports any failure: not dispatched again.
    if (button->command)
        button->command();
}

void closeWindow(Window *window)
{
    if (window->form() != nullptr)
        window->form()->close();
}

void showMessage(Window *window, const Message &message)
{
    showMessageBox(window->form(), message);
}

void showMessage(Window *window, std::string_view prompt, std::string_view title, MessageIcon icon)
{
    showMessageBox(window->form(), Message {std::string(prompt), std::string(title), icon});
}

void announce(Window * /*window*/, std::string_view message)
{
    page::announce(message);
}

} // namespace toolkit
