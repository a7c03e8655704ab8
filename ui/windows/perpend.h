// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include "relation_window.h"

namespace windows {

// Tells whether two lines, each given by two points, are perpendicular.
// Its Help counts its uses in a hidden text box and has a surprise for the eighth.
class Perpend : public RelationWindow
{
public:
    Perpend();

    void mnuHelp_Click() override;

    toolkit::TextBox *const Text11; // the help counter, "0" to "7"
};

} // namespace windows
