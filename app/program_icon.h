// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>

// The program's icon: its XPM picture, compiled in.
QIcon programIcon();
