// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "verdict.h"

namespace geometry {

VerdictMessage verdictMessage(RelationKind kind, bool holds) noexcept
{
    if (kind == RelationKind::Parallel) {
        // No icon is given, so the member's default, Information, applies to both verdicts.
        return holds ? VerdictMessage {"The given (defined) lines are parallel!", "Lines are Parallel!"}
                     : VerdictMessage {"The given (defined) lines are NOT parallel.", "Lines NOT Parallel."};
    }
    // Reached for whatever kind is not Parallel; a further RelationKind would get this wording
    // until it had a branch.
    return holds ? VerdictMessage {"The given (defined) lines are perpendicular!", "Lines are Perpendicular."}
                 : VerdictMessage {"The given (defined) lines are NOT perpendicular.", "Lines NOT Perpendicular."};
}

} // namespace geometry
