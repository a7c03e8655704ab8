// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include "form_window.h"
#include "operations.h"

#include <QPointer>

namespace toolkit {

// Shows the one instance of a window class, creating it (with its initial
// texts) when none is open. An open one is brought back if minimised, raised
// and given the focus, its texts untouched.
template<class Window>
Window *showWindow()
{
    static QPointer<Window> instance;
    // A closed window may linger until its deferred deletion: it is gone.
    if (instance.isNull() || instance->isClosed())
        instance = new Window;
    showUnminimised(instance);
    instance->raise();
    instance->activateWindow();
    return instance.data();
}

} // namespace toolkit
