// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

class QWidget;

// Runs the application's real event loop with a script queued as its first
// event, as main() does after showing the first window. Returns whether the
// application quit by itself (its last window closed) within the time given.
bool runUntilApplicationQuits(const std::function<void()> &script, int timeoutMs = 5000);

// Deletes the windows that closing has queued for deletion.
void releaseClosedWindows();

// Closes every window still open, and releases them.
void closeEveryWindow();

// Activates a window again once a message box over it is gone, as a window manager
// does; the offscreen platform leaves that to the test.
void reactivate(QWidget *window);
