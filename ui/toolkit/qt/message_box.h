// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/toolkit/message.h"

#include <QString>

class QWidget;

namespace toolkit {

// An application-modal message box with one OK button; returns once it is dismissed.
//
// A message box that blocks every window is never out of sight: some window managers
// minimise a message box along with its window, or on its own, and the program would
// then look frozen, every window refusing input for a message box that cannot be
// seen. Whenever either is minimised while the message box is up, both come back at
// once, the message box in front with the keyboard focus.
void showMessage(QWidget *parent, const QString &prompt, const QString &title, MessageIcon icon);
void showMessage(QWidget *parent, const Message &message);

} // namespace toolkit
