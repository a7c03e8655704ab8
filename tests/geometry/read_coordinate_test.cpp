// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "number_cases.h"
#include "same_bits.h"

#include "geometry/arithmetic_error.h"
#include "geometry/read_coordinate.h"

#include <clocale>
#include <limits>
#include <string>

using geometry::ArithmeticError;
using geometry::readCoordinate;

namespace {

struct Reading
{
    std::string text;
    double value;
};

TEST(ReadCoordinate, ReadsTheNumberTheTextBeginsWith)
{
    constexpr double smallestSubnormal = std::numeric_limits<double>::denorm_min();
    const Reading cases[] = {
        {"4", 4.0},
        {"-3.5", -3.5},
        {"  7", 7.0},
        {"\t 7", 7.0},
        {"12abc", 12.0},
        {"1,5", 1.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"-.25", -0.25},
        {"1.2.3", 1.2},
        {"1e3", 1000.0},
        {"1E3", 1000.0},
        {"2.5e-3", 0.0025},
        {"1e+2", 100.0},
        {"0.3", 0.3},
        {"-0", -0.0},
        // Choices beyond the basic grammar.
        {"+5", 5.0},
        {"1e", 1.0},
        {"1e+", 1.0},
        {"1E-x", 1.0},
        {"1d3", 1.0},
        {"0x10", 0.0},
        {"&H10", 0.0},
        {"1 2", 1.0},
        {"- 1", 0.0},
        {"+-1", 0.0},
        {"+0x10", 0.0},
        {"+ 5", 0.0},
        {"+2.5", 2.5},
        // Texts that do not begin with a number.
        {"", 0.0},
        {"abc", 0.0},
        {"-", 0.0},
        {".", 0.0},
        {"e5", 0.0},
        {"\n5", 0.0},
        {"inf", 0.0},
        {"nan", 0.0},
        {"Infinity", 0.0},
        // Correct rounding, including ties and the far ends of the range.
        {"9007199254740993", 9007199254740992.0},
        {"9007199254740993.000000000000000000000000000001", 9007199254740994.0},
        {"1.7976931348623157e308", std::numeric_limits<double>::max()},
        {"4.9e-324", smallestSubnormal},
        {"2.2250738585072014e-308", std::numeric_limits<double>::min()},
        // Where underflow to zero and overflow part from the ends of the range:
        // just below and just above half the smallest subnormal, and just below
        // and just above halfway between the largest double and the next power.
        {"2.4703282292062327e-324", 0.0},
        {"2.4703282292062328e-324", smallestSubnormal},
        {"1.797693134862315807e308", std::numeric_limits<double>::max()},
        // Too small for a double is not an error: it reads as the nearest double.
        {"1e-400", 0.0},
        {"-1e-400", -0.0},
        {"2e-324", 0.0},
        {"0e999999999999999999999", 0.0},
        {"0.0001e-99999999999999999999", 0.0},
    };
    for (const Reading &reading : cases)
        EXPECT_TRUE(sameBits(readCoordinate(reading.text), reading.value)) << "text: \"" << reading.text << '"';
}

TEST(ReadCoordinate, NumbersBeyondTheDoubleRangeOverflow)
{
    const std::string cases[] = {
        "1e999",
        "-1e999",
        "1.7976931348623159e308",
        "1.797693134862315808e308", // just above halfway past the largest double
        "0.000001e315",
        "1e99999999999999999999999",
        std::string(400, '9'),
        "-" + std::string(400, '1') + ".5",
    };
    for (const std::string &text : cases) {
        try {
            (void)readCoordinate(text);
            ADD_FAILURE() << "no overflow for " << text.substr(0, 40);
        } catch (const ArithmeticError &error) {
            EXPECT_EQ(error.kind(), ArithmeticError::Kind::Overflow) << text.substr(0, 40);
        }
    }
}

TEST(ReadCoordinate, ReadsPastedTextsOfMillionsOfDigits)
{
    const std::string tiny = "0." + std::string(5'000'000, '0') + "1";
    EXPECT_TRUE(sameBits(readCoordinate(tiny), 0.0));

    const std::string manyFractionDigits = "2." + std::string(5'000'000, '5') + "xyz";
    EXPECT_TRUE(sameBits(readCoordinate(manyFractionDigits), 2.5555555555555554));

    // Just above the halfway point between 2^53 and its neighbour: one far
    // digit decides the rounding.
    const std::string aboveHalfway = "9007199254740993." + std::string(5'000'000, '0') + "1";
    EXPECT_TRUE(sameBits(readCoordinate(aboveHalfway), 9007199254740994.0));

    EXPECT_THROW((void)readCoordinate(std::string(5'000'000, '7')), ArithmeticError);

    // 10^5000000 × 10^-6000000 is far too small, not too large: no exponent
    // may be clamped short of what a text can hold.
    const std::string hugeTimesTiny = "1" + std::string(5'000'000, '0') + "e-6000000";
    EXPECT_TRUE(sameBits(readCoordinate(hugeTimesTiny), 0.0));
}

TEST(ReadCoordinate, ReadsWhatGccsFromCharsRead)
{
    // Every build's readings, fingerprinted, against GCC's std::from_chars
    // (see number_cases.h); charconv_oracle_test.cpp shows which text differs.
    number_cases::Fingerprint readings;
    for (const std::string &text : number_cases::randomTexts(number_cases::RandomTextCount, number_cases::Seed)) {
        try {
            readings.add(readCoordinate(text));
        } catch (const ArithmeticError &error) {
            readings.add(error.kind() == ArithmeticError::Kind::Overflow ? "overflow" : "another error");
        }
    }
    EXPECT_EQ(readings.value(), number_cases::Readings) << std::hex << readings.value();
}

TEST(ReadCoordinate, ReadsTheSameUnderADecimalCommaLocale)
{
    // The program runs in the user's numeric locale (Qt sets LC_NUMERIC
    // from it); the tests make one with a decimal comma (LOCPATH).
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr) << "no de_DE.UTF-8 locale in LOCPATH";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    const Reading cases[] = {
        {"2.5", 2.5}, {"+2.5", 2.5}, {"-0.125", -0.125}, {"+1,5", 1.0}, {"1e-3", 0.001}, {"+0x10", 0.0}, {"+ 5", 0.0},
    };
    for (const Reading &reading : cases)
        EXPECT_TRUE(sameBits(readCoordinate(reading.text), reading.value)) << "text: \"" << reading.text << '"';
    std::setlocale(LC_NUMERIC, previous.c_str());
}

} // namespace
