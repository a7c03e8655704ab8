// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

// The number core against what it stood on before: GCC's std::to_chars
// and std::from_chars, in the builds whose C++ library has them for doubles
// (emscripten's has not). Here they are the oracles, value for value; and
// here the fingerprints that every build checks its own results against
// (number_cases.h) are shown to be theirs.
#include "number_cases.h"
#include "same_bits.h"

#include "geometry/arithmetic_error.h"
#include "geometry/format_number.h"
#include "geometry/read_coordinate.h"

#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

using geometry::formatNumber;
using geometry::readCoordinate;

namespace {

// The shortest digits that read back, from std::to_chars' scientific form.
std::string standardDecimal(double value)
{
    char text[64];
    const char *const end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
    return number_cases::decimalOf(std::string_view(text, static_cast<std::size_t>(end - text)));
}

// What the core used to read: std::from_chars after a leading '+', an
// out-of-range result told apart by strtod, overflow (empty) or a zero of
// its sign; no number, and "inf" and "nan", read 0.
std::optional<double> standardReading(std::string_view text)
{
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0.0;
    const std::errc error = std::from_chars(text.data(), text.data() + text.size(), value).ec;
    if (error == std::errc {})
        return std::isfinite(value) ? value : 0.0;
    if (error != std::errc::result_out_of_range)
        return 0.0;
    const double nearest = std::strtod(std::string(text).c_str(), nullptr);
    if (std::isinf(nearest))
        return std::nullopt;
    return std::signbit(nearest) ? -0.0 : 0.0;
}

std::optional<double> ourReading(const std::string &text)
{
    try {
        return readCoordinate(text);
    } catch (const geometry::ArithmeticError &error) {
        if (error.kind() == geometry::ArithmeticError::Kind::Overflow)
            return std::nullopt;
        throw;
    }
}

std::string shown(const std::optional<double> &reading)
{
    if (!reading)
        return "overflow";
    char text[64];
    std::snprintf(text, sizeof text, "%a", *reading);
    return text;
}

std::string shortened(const std::string &text)
{
    return text.size() <= 60 ? text : text.substr(0, 40) + "…(" + std::to_string(text.size()) + " characters)";
}

void expectSameDecimals(const std::vector<double> &values, number_cases::Fingerprint *fingerprint)
{
    int failures = 0;
    for (const double value : values) {
        const std::string expected = standardDecimal(value);
        if (fingerprint != nullptr) {
            fingerprint->add(expected);
            fingerprint->add("\n");
        }
        const std::string ours = number_cases::decimalOf(formatNumber(value));
        if (ours != expected && failures++ < 10)
            ADD_FAILURE() << std::hexfloat << value << ": " << ours << ", std::to_chars " << expected;
    }
}

void expectSameReadings(const std::vector<std::string> &texts, number_cases::Fingerprint *fingerprint)
{
    int failures = 0;
    for (const std::string &text : texts) {
        const std::optional<double> expected = standardReading(text);
        if (fingerprint != nullptr) {
            if (expected)
                fingerprint->add(*expected);
            else
                fingerprint->add("overflow");
        }
        const std::optional<double> ours = ourReading(text);
        const bool same = ours.has_value() == expected.has_value() && (!ours || sameBits(*ours, *expected));
        if (!same && failures++ < 10)
            ADD_FAILURE() << '"' << shortened(text) << "\": " << shown(ours) << ", std::from_chars " << shown(expected);
    }
}

TEST(CharconvOracle, WritesTheDigitsOfStdToChars)
{
    number_cases::Fingerprint fingerprint;
    expectSameDecimals(number_cases::edgeDoubles(), &fingerprint);
    expectSameDecimals(number_cases::randomDoubles(number_cases::RandomDoubleCount, number_cases::Seed), &fingerprint);
    EXPECT_EQ(fingerprint.value(), number_cases::WrittenDecimals) << std::hex << fingerprint.value();

    // More random doubles than every build checks.
    expectSameDecimals(number_cases::randomDoubles(4'000'000, number_cases::Seed + 1), nullptr);
}

TEST(CharconvOracle, ReadsAsStdFromChars)
{
    number_cases::Fingerprint fingerprint;
    expectSameReadings(number_cases::randomTexts(number_cases::RandomTextCount, number_cases::Seed), &fingerprint);
    EXPECT_EQ(fingerprint.value(), number_cases::Readings) << std::hex << fingerprint.value();

    // The texts where rounding is hardest: every digit of the point halfway
    // between two neighbouring doubles (a tie, rounded to the even one), and
    // of the long doubles just below and just above it. A long double holds
    // the halfway point exactly where it has 64 bits of mantissa.
    if constexpr (LDBL_MANT_DIG >= 64) {
        std::vector<std::string> texts;
        const auto exactText = [&texts](long double value) {
            char text[1200];
            std::snprintf(text, sizeof text, "%.800Le", value);
            texts.emplace_back(text);
        };
        std::vector<double> lower = number_cases::edgeDoubles();
        const std::vector<double> random = number_cases::randomDoubles(20'000, number_cases::Seed + 2);
        lower.insert(lower.end(), random.begin(), random.end());
        for (const double value : lower) {
            const double upper = std::nextafter(value, INFINITY);
            const long double halfway = (static_cast<long double>(value) + static_cast<long double>(upper)) / 2;
            if (value == 0.0 || std::isinf(upper))
                continue;
            exactText(halfway);
            exactText(std::nextafter(halfway, 0.0L));
            exactText(std::nextafter(halfway, static_cast<long double>(INFINITY)));
        }
        // And past the largest double, halfway to the next power of two.
        exactText(static_cast<long double>(DBL_MAX) + std::ldexp(1.0L, 970));
        exactText(std::nextafter(static_cast<long double>(DBL_MAX) + std::ldexp(1.0L, 970), 0.0L));
        expectSameReadings(texts, nullptr);
    }
}

} // namespace
