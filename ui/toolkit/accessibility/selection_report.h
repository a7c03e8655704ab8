// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

class QLineEdit;

namespace toolkit {

// Reports a box's selection once more, after its arrival by Tab has been
// reported in full.
//
// Qt reports the selection a Tab makes before it reports the focus, and Orca
// 43 and 48 speak it then, ahead of the box's name, and the value again with
// the focus. Orca presents only the newest selection report of a box, which
// after this one tells it nothing new, so the value is heard once, with the
// box, as selected. On every Qt version; no unit test sees it (the offscreen
// platform passes no accessibility events on): without it, the speech
// check's Tab steps hear the value twice.
void reportSelectionOnceFocused(QLineEdit *box);

} // namespace toolkit
