// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>

// The program's icon, from the XPM picture compiled in as a resource.
QIcon programIcon();
