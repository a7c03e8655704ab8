// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "ui/toolkit/show_window.h"
#include "ui/windows/select.h"

int main()
{
    toolkit::showWindow<windows::Select>();
    // The page's events drive the program from here on: the runtime stays
    // when main returns (EXIT_RUNTIME=0), with no loop of its own.
    return 0;
}
