// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <string>
#include <string_view>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace toolkit {

// The operations on Qt's own types, under the program's operations
// (operations.h), which the binding builds on them.

// Texts from the program's own tables and the number core, all UTF-8.
[[nodiscard]] QString toQString(std::string_view text);
// A text as UTF-8, each surrogate without its partner as U+FFFD. Qt versions
// write a lone surrogate differently (6.8 as '?', 6.11 not at all, which
// would join the digits around it); as U+FFFD it is, on every version, a
// character that is not part of a number.
[[nodiscard]] std::string toUtf8(const QString &text);

[[nodiscard]] QString boxText(const QLineEdit *box);
// Writes the whole text and shows it from its start, the cursor before it;
// in the text box that has the focus, the whole text selected.
void setBoxText(QLineEdit *box, const QString &text);

// Runs the button's click handler now and returns when it has finished,
// inside the running command: a failure leaves through that command's
// dispatch. The keyboard focus stays where it is.
void pressButton(QAbstractButton *button);

// Shows a window, first bringing it back if it is minimised.
void showUnminimised(QWidget *window);

// Closes the window; it is released once the running handler has returned.
void closeWindow(QWidget *window);

} // namespace toolkit
