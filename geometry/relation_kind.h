// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

namespace geometry {

// The test a relation window runs on its two slopes.
enum class RelationKind { Parallel, Perpendicular };

} // namespace geometry
