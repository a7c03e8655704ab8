// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

class QWidget;

namespace toolkit {

// Names a control for assistive technology, and the labels that name it on
// screen too: Orca 43 and 48 speak a text box by the label that names it ("x(1):"),
// not by the text box's own name, so the label carries the whole name as well
// ("Line 1 x(1)"); its caption on screen stays as it is. Without the label's
// name, ToolkitTest::spokenNameIsTheLabelsToo fails, and the speech check
// hears a text box by its caption alone ("x(1)").
void setSpokenName(QWidget *control, const QString &name);

} // namespace toolkit
