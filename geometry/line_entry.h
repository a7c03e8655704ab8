// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

namespace geometry {

// One line through (x1, y1) and (x2, y2), held in the order its fields show
// the coordinates: both x values first, then both y values.
struct LineEntry
{
    double x1 = 0.0;
    double x2 = 0.0;
    double y1 = 0.0;
    double y2 = 0.0;
};

} // namespace geometry
