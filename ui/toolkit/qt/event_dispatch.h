// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/toolkit/event_dispatch.h"

#include <functional>

class QWidget;

namespace toolkit {

// Runs one command: every click and menu command of a window goes through
// here once (FormWindow::runCommand), so that a failure is reported in one
// place, in the failure words given, and no exception of any type reaches
// Qt's event loop. The program carries on afterwards.
void dispatch(QWidget *window, const std::function<void()> &command, const FailureWords &failureWords);

} // namespace toolkit
