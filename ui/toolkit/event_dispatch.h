// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include "message.h"

#include <exception>
#include <functional>
#include <optional>

class QWidget;

namespace toolkit {

// What the layer above says of a failure that left a command: the message
// that reports an exception it knows, or none for one it does not.
using FailureWords = std::function<std::optional<Message>(const std::exception &)>;

// Runs one command: every click and menu command of a window goes through
// here once (FormWindow::runCommand), so that a failure is reported in one
// place, in the failure words given, and no exception of any type reaches
// Qt's event loop. The program carries on afterwards.
void dispatch(QWidget *window, const std::function<void()> &command, const FailureWords &failureWords);

} // namespace toolkit
