// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>

// The program's icon, compiled in from its XPM pictures: the 32 x 32
// sixteen-colour design and larger renderings of it.
QIcon programIcon();
