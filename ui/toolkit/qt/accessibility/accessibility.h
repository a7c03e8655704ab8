// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

namespace toolkit {

// Everything assistive technology is told of the program's windows lives in
// this folder: the interfaces that replace Qt's own for our text boxes,
// message boxes and client areas, the announcements, and the few reports
// the widgets make for screen readers' sake. Each workaround of a screen
// reader's or a Qt version's behaviour says beside its code which versions
// it serves and which test fails without it.
//
// Installs the program's accessibility interfaces, once, before any widget
// exists: Qt asks for an object's interface once and keeps it. The
// application object calls it as it starts.
void installAccessibility();

} // namespace toolkit
