// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "ui/toolkit/show_window.h"
#include "ui/windows/select.h"

#include <emscripten/emscripten.h>

int main()
{
    toolkit::showWindow<windows::Select>();
    // The page's events drive the program from here on, with no loop of its
    // own. main ends here but the runtime must not: a runtime that has
    // exited (as emscripten 3.1.69's does when main returns, EXIT_RUNTIME=0
    // or not) drops every wait for a message box's OK.
    emscripten_exit_with_live_runtime();
}
