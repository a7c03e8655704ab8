// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "geometry/calculation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

using geometry::ArithmeticError;
using geometry::Calculation;
using geometry::CoordinateTexts;
using geometry::RelationKind;

namespace {

using Kind = ArithmeticError::Kind;
using enum RelationKind;

// What the user reads after Calculate: the two result fields (none where the
// field keeps its text) and the title of the one message box shown.
struct Shown
{
    std::optional<std::string> slopeI;
    std::optional<std::string> slopeII;
    std::string title;

    // Compares all three members. An empty optional equals another empty one and differs from any
    // text, so a field that kept its text is not mistaken for one showing "0".
    friend bool operator==(const Shown &, const Shown &) = default;
    // GoogleTest prints both sides of a failed EXPECT_EQ through this operator. An empty slope
    // prints as (kept), which tells it apart from a slope that was calculated.
    friend std::ostream &operator<<(std::ostream &out, const Shown &shown)
    {
        return out << shown.slopeI.value_or("(kept)") << ", " << shown.slopeII.value_or("(kept)") << ", \""
                   << shown.title << '"';
    }
};

// Reduces a calculation to what Shown compares. The slopes are taken whatever the outcome, so a
// calculation that failed at line II still yields line I's slope. The title comes from the verdict
// or, after a failure, from failureMessage.
Shown shownAfter(RelationKind kind, const CoordinateTexts &texts)
{
    const Calculation result = geometry::calculate(kind, texts);
    const auto text = [](const std::optional<geometry::NumberText> &slope) {
        return slope ? std::optional<std::string>(slope->str()) : std::nullopt;
    };
    // get_if gives null when the outcome holds something other than an error. The outcome is then
    // read as a verdict, and std::get would throw if it were not one.
    const auto *failure = std::get_if<ArithmeticError>(&result.outcome);
    const geometry::Message box = failure != nullptr ? geometry::failureMessage(failure->kind())
                                                     : std::get<geometry::VerdictMessage>(result.outcome);
    return {text(result.slopeI), text(result.slopeII), std::string(box.title)};
}

// One row of the table: the eight texts typed in and what the user should then see. The name is
// printed with a mismatch, since the rows share one loop.
struct CalculationCase
{
    const char *name;
    RelationKind kind;
    CoordinateTexts texts;
    Shown shown;
};

// Lets a row say that a slope field is left as it was, because the calculation failed before it
// had that slope.
const std::nullopt_t kept = std::nullopt;

// clang-format off
const CalculationCase Cases[] = {
    {"parallel: line II steeper",              Parallel, {"4", "8", "10", "20", "6", "10", "12", "20"}, {"2.5", "2", "Lines NOT Parallel."}},
    {"parallel: 0.3 / 0.1 is not 3",           Parallel, {"0", "0.1", "0", "0.3", "0", "1", "0", "3"}, {"2.9999999999999996", "3", "Lines NOT Parallel."}},
    {"parallel: horizontal, entered both ways", Parallel, {"1", "5", "3", "3", "5", "1", "7", "7"}, {"0", "0", "Lines are Parallel!"}},
    {"parallel: points exchanged",             Parallel, {"8", "4", "20", "10", "6", "10", "12", "22"}, {"2.5", "2.5", "Lines are Parallel!"}},
    {"parallel: text around numbers",          Parallel, {"  0", "2abc", "-1", "+3", "1,5", "abc", "1e1", "x"}, {"2", "10", "Lines NOT Parallel."}},
    {"parallel: exponent notation",            Parallel, {"0", "1e-10", "0", "1e10", "0", "1", "0", "1e20"},
                                                         {"100000000000000000000", "100000000000000000000", "Lines are Parallel!"}},
    {"perpendicular: default example",         Perpendicular, {"4", "8", "10", "20", "6", "16", "12", "8"}, {"2.5", "-0.4", "Lines are Perpendicular."}},
    {"perpendicular: line II changed",         Perpendicular, {"4", "8", "10", "20", "6", "16", "12", "10"}, {"2.5", "-0.2", "Lines NOT Perpendicular."}},
    {"perpendicular: 1/49 times -49 is not -1", Perpendicular, {"0", "49", "0", "1", "0", "1", "0", "-49"},
                                                         {"0.02040816326530612", "-49", "Lines NOT Perpendicular."}},
    {"perpendicular: 3 times -1/3 is -1",      Perpendicular, {"0", "1", "0", "3", "0", "3", "0", "-1"}, {"3", "-0.3333333333333333", "Lines are Perpendicular."}},
    {"perpendicular: horizontal and steep",    Perpendicular, {"1", "5", "3", "3", "0", "1", "0", "1e22"}, {"0", "1e+22", "Lines NOT Perpendicular."}},
    // A failing step stops the calculation there: what it reached is shown.
    {"parallel: all empty, 0 / 0",             Parallel, {"", "", "", "", "", "", "", ""}, {kept, kept, "Arithmetic Error: Division by Zero"}},
    {"parallel: line I vertical",              Parallel, {"5", "5", "1", "2", "6", "10", "12", "22"}, {kept, kept, "Arithmetic Error: Division by Zero"}},
    {"parallel: reading overflows",            Parallel, {"4", "8", "10", "20", "6", "10", "1e999", "22"}, {kept, kept, "Arithmetic Error: Overflow"}},
    {"parallel: line II vertical",             Parallel, {"0", "1", "0", "3", "7", "7", "1", "2"}, {"3", kept, "Arithmetic Error: Division by Zero"}},
    {"parallel: line II too steep",            Parallel, {"0", "1", "0", "3", "0", "1e-300", "0", "1e300"}, {"3", kept, "Arithmetic Error: Overflow"}},
    // Only the perpendicular test can fail itself: both slopes are shown.
    {"perpendicular: the product overflows",   Perpendicular, {"1e100", "2e100", "0", "1e300", "1e100", "2e100", "0", "-1e300"},
                                                         {"1e+200", "-1e+200", "Arithmetic Error: Overflow"}},
};
// clang-format on

TEST(Calculate, ShowsTheSlopesThenTheVerdictOrTheFailure)
{
    // EXPECT_EQ does not stop the loop, so one run reports each row that differs.
    for (const CalculationCase &c : Cases)
        EXPECT_EQ(shownAfter(c.kind, c.texts), c.shown) << c.name;
}

TEST(Calculate, ReportsTheFirstFieldBeyondTheDoubleRange)
{
    // 1e999 in line II's field and a vertical line I: reading comes first.
    const Calculation result = geometry::calculate(Parallel, {"5", "5", "1", "2", "6", "10", "1e999", "22"});
    // Ends the test here if the outcome is a verdict, because std::get on the next line would then
    // throw.
    ASSERT_TRUE(std::holds_alternative<ArithmeticError>(result.outcome));
    EXPECT_EQ(std::get<ArithmeticError>(result.outcome).kind(), Kind::Overflow);
}

// The texts are compared in full, and the titles also stand in the expected rows of Cases, so a
// change of wording has to be made in both places.
TEST(FailureMessage, ReportsEachKindWithAWarning)
{
    const geometry::Message division = geometry::failureMessage(Kind::DivisionByZero);
    EXPECT_EQ(division.prompt,
              "Arithmetic failure: division by zero. A vertical line, with x(2) equal to x(1), has no slope.");
    EXPECT_EQ(division.title, "Arithmetic Error: Division by Zero");
    EXPECT_EQ(division.icon, geometry::MessageIcon::Warning);
    const geometry::Message overflow = geometry::failureMessage(Kind::Overflow);
    EXPECT_EQ(overflow.prompt, "Arithmetic failure: overflow. A number or a result is too large to calculate with.");
    EXPECT_EQ(overflow.title, "Arithmetic Error: Overflow");
    EXPECT_EQ(overflow.icon, geometry::MessageIcon::Warning);
}

} // namespace
