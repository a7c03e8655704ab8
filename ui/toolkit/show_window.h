// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include "window.h"

namespace toolkit {

// Shows the one instance of a window class, creating it (with its initial
// texts) when none is open. An open one is brought back if minimised, raised
// and given the focus, its texts untouched.
template<class DerivedWindow>
DerivedWindow *showWindow()
{
    static WindowSlot instance;
    if (instance.window() == nullptr)
        instance.hold(new DerivedWindow); // owned by its form window from here on
    instance.window()->present();
    return static_cast<DerivedWindow *>(instance.window());
}

} // namespace toolkit
