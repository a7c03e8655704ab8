// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "same_bits.h"

#include "geometry/arithmetic_error.h"
#include "geometry/line_tests.h"
#include "geometry/format_number.h"
#include "geometry/messages.h"

using geometry::ArithmeticError;
using geometry::LineEntry;

namespace {

// Lines in field order: x(1), x(2), y(1), y(2).
struct SlopeCase
{
    LineEntry line;
    double slope;
};

// The slope is (y(2) - y(1)) / (x(2) - x(1)): for {6, 16, 12, 8} that is -4 / 10 = -0.4. Comparing
// bits matters for the last row, where 0 / -4 gives -0.0, which == would not tell from 0.0.
TEST(SlopeOf, IsRiseOverRunInDoublePrecision)
{
    const SlopeCase cases[] = {
        {{4, 8, 10, 20}, 2.5},
        {{6, 10, 12, 22}, 2.5},
        {{6, 16, 12, 8}, -0.4},
        {{8, 4, 20, 10}, 2.5}, // the same line, its points the other way round
        {{0, 0.1, 0, 0.3}, 2.9999999999999996},
        {{0, 49, 0, 1}, 1.0 / 49.0},
        {{1e100, 2e100, 0, 1e300}, 1e200},
        {{1, 5, 3, 3}, 0.0},
        {{5, 1, 3, 3}, -0.0}, // horizontal, entered the other way round
    };
    for (const SlopeCase &c : cases)
        EXPECT_TRUE(sameBits(geometry::slopeOf(c.line), c.slope));
}

// A line that has no slope as a double, and the kind of error slopeOf must throw for it.
struct FailingLine
{
    LineEntry line;
    ArithmeticError::Kind kind;
};

// Overflow can arise in either difference or in the quotient, and the rows reach each of them
// separately. Equal x values must count as division by zero even when the rise is zero too.
TEST(SlopeOf, FailsOnVerticalLinesAndResultsBeyondTheRange)
{
    using Kind = ArithmeticError::Kind;
    // Itself within the double range, but big - (-big) is 3.4e308, beyond the largest double of
    // about 1.8e308.
    constexpr double big = 1.7e308;
    const FailingLine cases[] = {
        {{5, 5, 1, 2}, Kind::DivisionByZero},    // vertical
        {{3, 3, 7, 7}, Kind::DivisionByZero},    // a single point: 0 / 0
        {{0, 0, 0, 0}, Kind::DivisionByZero},    // eight empty fields
        {{0, 1, -big, big}, Kind::Overflow},     // the rise
        {{-big, big, 0, 1}, Kind::Overflow},     // the run
        {{0, 1e-300, 0, 1e300}, Kind::Overflow}, // the quotient
    };
    for (const FailingLine &c : cases) {
        try {
            (void)geometry::slopeOf(c.line);
            // Reached only when slopeOf returns; without it, a line that wrongly has a slope would
            // pass unnoticed.
            ADD_FAILURE() << "no failure for " << c.line.x1 << ", " << c.line.x2;
        } catch (const ArithmeticError &error) {
            EXPECT_EQ(error.kind(), c.kind) << c.line.x1 << ", " << c.line.x2;
        }
    }
}

// The order in which the points are entered decides the sign of a zero slope: 0 / 4 is 0.0 and 0 /
// -4 is -0.0. The user must not see a difference in either the verdict or the text.
TEST(HorizontalLines, HaveZeroSlopesOfEitherSignThatCompareEqualAndRenderAlike)
{
    const double forward = geometry::slopeOf({1, 5, 3, 3});
    const double backward = geometry::slopeOf({5, 1, 3, 3});
    EXPECT_TRUE(geometry::testParallel(forward, backward));
    EXPECT_EQ(geometry::formatNumber(forward), "0");
    EXPECT_EQ(geometry::formatNumber(backward), "0");
    // The product with a zero slope is a zero, however steep the other line, so this is a plain
    // "no" and not an overflow.
    EXPECT_FALSE(geometry::testPerpendicular(forward, -1e300));
}

// Two slopes and whether the relation holds. The tests for parallel and for perpendicular lines
// share it.
struct RelationCase
{
    double slopeI;
    double slopeII;
    bool holds;
};

// There is no tolerance: 0.3 / 0.1 is 2.9999999999999996 in doubles and so not parallel to 3 / 1,
// and even 0 and 1e-300 differ.
TEST(TestParallel, HoldsOnlyForEqualDoubles)
{
    const RelationCase cases[] = {
        {2.5, 2.5, true},
        {0.0, -0.0, true},
        {geometry::slopeOf({0, 0.1, 0, 0.3}), geometry::slopeOf({0, 1, 0, 3}), false},
        {2.5, 2.0, false},
        {0.0, 1e-300, false},
    };
    for (const RelationCase &c : cases)
        EXPECT_EQ(geometry::testParallel(c.slopeI, c.slopeII), c.holds) << c.slopeI << " vs " << c.slopeII;
}

// What counts is the product after rounding to a double. 3 times the double nearest -1/3 rounds to
// -1 and holds, while 1/49 times -49 rounds to a neighbour of -1 and does not.
TEST(TestPerpendicular, HoldsOnlyWhenTheProductIsExactlyMinusOne)
{
    const RelationCase cases[] = {
        {2.5, -0.4, true},
        {geometry::slopeOf({0, 1, 0, 3}), geometry::slopeOf({0, 3, 0, -1}), true},
        {geometry::slopeOf({0, 49, 0, 1}), geometry::slopeOf({0, 1, 0, -49}), false},
        {0.0, 1e300, false},
        {-0.0, -0.0, false},
        {1.0, 1.0, false},
    };
    for (const RelationCase &c : cases)
        EXPECT_EQ(geometry::testPerpendicular(c.slopeI, c.slopeII), c.holds) << c.slopeI << " vs " << c.slopeII;
}

// The products are -1e400, 1e400 and 1e309, the last only a little beyond the range. Each must
// throw instead of comparing an infinity with -1.
TEST(TestPerpendicular, AProductBeyondTheRangeOverflows)
{
    for (const double slopeII : {-1e200, 1e200, 1e109}) {
        try {
            (void)geometry::testPerpendicular(1e200, slopeII);
            ADD_FAILURE() << "no overflow for 1e200 * " << slopeII;
        } catch (const ArithmeticError &error) {
            EXPECT_EQ(error.kind(), ArithmeticError::Kind::Overflow);
        }
    }
}

// The punctuation is not uniform: the title for parallel lines ends in an exclamation mark, the
// one for perpendicular lines in a full stop. Each text is therefore written out whole.
TEST(VerdictMessage, HasTheExactTextsAndTheInformationIcon)
{
    using geometry::RelationKind;
    using geometry::VerdictMessage;
    constexpr auto info = geometry::MessageIcon::Information;
    EXPECT_EQ(geometry::verdictMessage(RelationKind::Parallel, true),
              (VerdictMessage {"The given (defined) lines are parallel!", "Lines are Parallel!", info}));
    EXPECT_EQ(geometry::verdictMessage(RelationKind::Parallel, false),
              (VerdictMessage {"The given (defined) lines are NOT parallel.", "Lines NOT Parallel.", info}));
    EXPECT_EQ(geometry::verdictMessage(RelationKind::Perpendicular, true),
              (VerdictMessage {"The given (defined) lines are perpendicular!", "Lines are Perpendicular.", info}));
    EXPECT_EQ(geometry::verdictMessage(RelationKind::Perpendicular, false),
              (VerdictMessage {"The given (defined) lines are NOT perpendicular.", "Lines NOT Perpendicular.", info}));
}

} // namespace
