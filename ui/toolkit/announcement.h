// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

class QWidget;

namespace toolkit {

// Tells assistive technology, once, what a command did where nothing that
// takes the focus says it: "All boxes cleared." after the boxes of a window
// were emptied. A screen reader speaks it and shows it on the braille line;
// what is on screen does not change.
void announce(QWidget *window, const QString &message);

} // namespace toolkit
