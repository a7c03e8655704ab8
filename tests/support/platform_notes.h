// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

// The offscreen platform cannot do what a window manager does with a
// window's size hints, its stacking or the keyboard grab of a menu, and says
// so with a warning each time: thousands of lines in every test log, which
// also use up Qt Test's budget of warnings (-maxwarnings) and then hide the
// real ones. From the first event of the first test function on, this drops
// exactly those notes of the offscreen platform; every other message reaches
// the test log as before. Call it before QTest::qExec().
void dropOffscreenPlatformNotes();
