// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include "controls.h"
#include "message.h"

#include <functional>
#include <string>
#include <string_view>

namespace toolkit {

class Window;

// The operations a window's commands use. Every text is UTF-8, in and out.

// A text box's whole text. What the user typed is always read as
// characters: anything that is not one (half of a UTF-16 pair) comes as
// U+FFFD, which is no part of a number.
[[nodiscard]] std::string getText(const TextBox *box);
// Writes the whole text and shows it from its start, the cursor before it;
// in the text box that has the focus, the whole text selected.
void setText(TextBox *box, std::string_view text);
// What the text box says of itself when pointed at, and to assistive technology.
void setToolTip(TextBox *box, std::string_view text);

// A button's click runs the command through its window's dispatch, as a
// menu item's command runs.
void onClick(PushButton *button, std::function<void()> command);
template<class DerivedWindow>
void onClick(PushButton *button, DerivedWindow *window, void (DerivedWindow::*handler)())
{
    onClick(button, [window, handler] { (window->*handler)(); });
}

// Runs the button's command now and returns when it has finished, inside
// the running command: a failure leaves through that command's dispatch.
// The keyboard focus stays where it is.
void pressButton(PushButton *button);

// Closes the window; it is released once the running handler has returned.
void closeWindow(Window *window);

// An application-modal message box over the window, with the icon and one
// OK button; returns once it is dismissed.
void showMessage(Window *window, const Message &message);
void showMessage(Window *window, std::string_view prompt, std::string_view title, MessageIcon icon);

// Tells assistive technology, once, what a command did where nothing that
// takes the focus says it ("All boxes cleared."). A screen reader speaks it
// and shows it on the braille line; what is on screen does not change.
void announce(Window *window, std::string_view message);

} // namespace toolkit
