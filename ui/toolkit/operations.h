// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <string_view>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace toolkit {

// Texts from the program's own tables and the number core, all UTF-8.
[[nodiscard]] QString toQString(std::string_view text);

[[nodiscard]] QString getText(const QLineEdit *box);
// Writes the whole text and shows it from its start, the cursor before it;
// in the text box that has the focus, the whole text selected.
void setText(QLineEdit *box, const QString &text);

// Runs the button's click handler now and returns when it has finished,
// inside the running command: a failure leaves through that command's
// dispatch. The keyboard focus stays where it is.
void pressButton(QAbstractButton *button);

// Shows a window, first bringing it back if it is minimised.
void showUnminimised(QWidget *window);

// Closes the window; it is released once the running handler has returned.
void closeWindow(QWidget *window);

} // namespace toolkit
