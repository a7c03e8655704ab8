// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "number_cases.h"
#include "same_bits.h"

#include "geometry/format_number.h"
#include "geometry/read_coordinate.h"

#include <cstring>
#include <limits>
#include <random>
#include <string>

using geometry::formatNumber;
using geometry::readCoordinate;

namespace {

// Tests formatNumber in three ways: against a table of exact texts, by reading its output back
// through readCoordinate and comparing bits, and by hashing its digits over the shared number
// cases. Only the table pins down the layout. Reading back accepts any text that gives the same
// double, and decimalOf reduces every layout to digits and a power before the hash sees it.
struct Rendering
{
    double value;
    std::string text;
};

TEST(FormatNumber, RendersTheShortestDigitsAsPlainDecimalOrExponent)
{
    // 0.3 / 0.1 is the double just below 3: sixteen digits would round it to 3, so all seventeen
    // must appear.
    const Rendering cases[] = {
        {2.5, "2.5"},
        {-0.4, "-0.4"},
        {2.0, "2"},
        {0.0, "0"},
        {-0.0, "0"},
        {100000.0, "100000"},
        {0.3 / 0.1, "2.9999999999999996"},
        {1.0 / 49.0, "0.02040816326530612"},
        {0.1 + 0.2, "0.30000000000000004"},
        {-1.0 / 3.0, "-0.3333333333333333"},
        // The plain-decimal range is 1e-6 <= |x| < 1e21.
        {1e-6, "0.000001"},
        {-1.5e-6, "-0.0000015"},
        {1e-7, "1e-7"},
        {-2.5e-10, "-2.5e-10"},
        {1e20, "100000000000000000000"},
        {123456789012345680000.0, "123456789012345680000"},
        {1e21, "1e+21"},
        {1e200, "1e+200"},
        {-1e200, "-1e+200"},
        {1.5e300, "1.5e+300"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {std::numeric_limits<double>::min(), "2.2250738585072014e-308"},
        {std::numeric_limits<double>::denorm_min(), "5e-324"},
        // The longest texts of the plain layout: 17 digits behind five zeros,
        // and 17 digits at the end of the integer range.
        {-0.0000012345678901234567, "-0.0000012345678901234567"},
        {123456789012345670000.0, "123456789012345670000"},
        {-1.2345678901234567e-308, "-1.2345678901234567e-308"},
    };
    for (const Rendering &rendering : cases)
        EXPECT_EQ(formatNumber(rendering.value), rendering.text);
}

TEST(FormatNumber, ReadsBackToTheSameDouble)
{
    // The steps towards zero from 1e-6 and 1e21 put a value on either side of each layout switch.
    // The literal 9007199254740993.0 is 2^53 + 1, which no double holds, so it is already
    // 9007199254740992 here.
    const double edges[] = {
        std::numeric_limits<double>::max(),
        std::numeric_limits<double>::min(),
        std::numeric_limits<double>::denorm_min(),
        std::nextafter(std::numeric_limits<double>::min(), 0.0),
        1e-6,
        std::nextafter(1e-6, 0.0),
        1e21,
        std::nextafter(1e21, 0.0),
        9007199254740993.0,
        0.1,
    };
    for (const double edge : edges) {
        EXPECT_TRUE(sameBits(readCoordinate(formatNumber(edge)), edge)) << formatNumber(edge);
        EXPECT_TRUE(sameBits(readCoordinate(formatNumber(-edge)), -edge)) << formatNumber(-edge);
    }

    // Raw 64-bit patterns under a fixed seed spread the values over the whole exponent range and
    // repeat on every run.
    std::mt19937_64 bits(20261212);
    int checked = 0;
    while (checked < 200'000) {
        const std::uint64_t pattern = bits();
        double value = 0.0;
        std::memcpy(&value, &pattern, sizeof value);
        // Zero must be skipped: -0.0 is written "0", which reads back as +0.0 and differs in the
        // sign bit. Skipped patterns don't count towards the total.
        if (!std::isfinite(value) || value == 0.0)
            continue;
        ++checked;
        const geometry::NumberText text = formatNumber(value);
        if (!sameBits(readCoordinate(text), value)) {
            ADD_FAILURE() << text << " does not read back to " << std::hexfloat << value;
            break;
        }
    }
}

TEST(FormatNumber, WritesTheDigitsThatGccsToCharsWrote)
{
    // Every build's digits, fingerprinted, against GCC's std::to_chars (see
    // number_cases.h); charconv_oracle_test.cpp shows which value differs.
    number_cases::Fingerprint written;
    // The newline keeps neighbouring results apart: without it, "1e1" then "12e0" would hash like
    // "1e11" then "2e0".
    const auto write = [&written](double value) {
        written.add(number_cases::decimalOf(formatNumber(value)));
        written.add("\n");
    };
    // The hash depends on order, so the edge doubles must come before the random ones.
    for (const double value : number_cases::edgeDoubles())
        write(value);
    for (const double value : number_cases::randomDoubles(number_cases::RandomDoubleCount, number_cases::Seed))
        write(value);
    EXPECT_EQ(written.value(), number_cases::WrittenDecimals) << std::hex << written.value();
}

} // namespace
