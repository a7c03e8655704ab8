// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/toolkit/message.h"

namespace toolkit {

class FormWindow;

// A modal <dialog> over the page (showModal: nothing else takes input) with
// the icon, the text and one OK button, which has the focus. Returns once OK
// is pressed: Esc and a click outside do not dismiss it. The program's stack
// waits meanwhile (Asyncify), so the command that showed it goes on after
// it, as on the desktop. The focus then goes back where it was.
void showMessageBox(FormWindow *window, const Message &message);

} // namespace toolkit
