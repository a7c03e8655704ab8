// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include "relation_window.h"

namespace windows {

// Tells whether two lines, each given by two points, are parallel.
class Parallel : public RelationWindow
{
public:
    Parallel();

    void mnuHelp_Click() override;
};

} // namespace windows
