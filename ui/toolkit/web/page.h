// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include "dom.h"

#include <string_view>

namespace toolkit {

class FormWindow;

// The page the program's windows live on, as a desktop: the windows in
// front of one another, a place for each new one, the live region that
// announcements go through, and the notice that the program has ended once
// its last window has closed.
namespace page {

// Where windows go: the page's element with the id "desktop", or the body.
[[nodiscard]] dom::val desktop();
// A new window: placed a step below and to the right of the last one.
void opened(FormWindow *window, const dom::val &section);
// Its window is gone from the page; after the last, the program has ended.
void closed(FormWindow *window);
// F6 (step 1) and Shift+F6 (step -1): the next open window, in the order
// they opened, wrapping, in front with the focus where it last was.
void cycle(FormWindow *from, int step);
// The stacking level for the window to be brought in front.
[[nodiscard]] int frontLevel();
// Said once by a screen reader, politely; nothing changes on screen.
void announce(std::string_view message);

// Empties the live region: what it said is not to be said again when a
// message box closes and the page behind it comes back to life.
void forgetAnnouncement();

} // namespace page
} // namespace toolkit
