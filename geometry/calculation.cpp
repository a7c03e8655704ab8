// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "calculation.h"

#include "format_number.h"
#include "line_tests.h"
#include "read_coordinate.h"

namespace geometry {
namespace {

LineEntry readLine(const CoordinateTexts &texts, std::size_t first)
{
    // In field order, so that the first field beyond the double range is the one that fails.
    LineEntry line;
    line.x1 = readCoordinate(texts[first]);
    line.x2 = readCoordinate(texts[first + 1]);
    line.y1 = readCoordinate(texts[first + 2]);
    line.y2 = readCoordinate(texts[first + 3]);
    return line;
}

} // namespace

Calculation calculate(RelationKind kind, const CoordinateTexts &texts)
{
    Calculation result;
    try {
        const LineEntry lineI = readLine(texts, 0);
        const LineEntry lineII = readLine(texts, 4);
        // Each slope is part of the result as soon as it is known: when line
        // II fails, the user still sees slope I.
        const double slopeI = slopeOf(lineI);
        result.slopeI = formatNumber(slopeI);
        const double slopeII = slopeOf(lineII);
        result.slopeII = formatNumber(slopeII);
        const bool holds
            = kind == RelationKind::Parallel ? testParallel(slopeI, slopeII) : testPerpendicular(slopeI, slopeII);
        result.outcome = verdictMessage(kind, holds);
    } catch (const ArithmeticError &failure) {
        result.outcome = failure;
    }
    return result;
}

} // namespace geometry
