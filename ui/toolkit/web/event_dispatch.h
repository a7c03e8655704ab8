// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/toolkit/event_dispatch.h"

#include <functional>

namespace toolkit {

class FormWindow;

// Runs one command: every click and menu command of a window goes through
// here once (FormWindow::runCommand), so that a failure is reported in one
// place, in the failure words given, and no exception reaches the page's
// event handlers. The program carries on afterwards.
void dispatch(FormWindow *window, const std::function<void()> &command, const FailureWords &failureWords);

} // namespace toolkit
