// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

// Tells Qt, and through it the desktop, who the program is: its name and
// version, the desktop entry it is launched from (on Wayland, the windows'
// app_id), and the icon of its windows.
void applyProgramIdentity();
