// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

// The number core against the standard library it stands on: readCoordinate
// against std::from_chars, and formatNumber against std::to_chars (shortest),
// each pair on the same inputs in the same run.
#include "geometry/format_number.h"
#include "geometry/read_coordinate.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// What users type: short integers, decimals, exponents, full 8-character text boxes.
std::vector<std::string> fieldTexts()
{
    std::vector<std::string> texts = {"4", "-0.4", "2.5", "1e100", "-12.5e-3", "10", "20", "22", "16", "-49"};
    // The fixed seed gives the same sequence each time, so repeated runs time the same texts.
    std::mt19937 random(1);
    std::uniform_int_distribution<int> digit(0, 9);
    for (int i = 0; i < 22; ++i) {
        // Half of them negative; 7 or 8 characters with the point anywhere.
        std::string text = i % 2 == 0 ? "-" : "";
        for (int d = 0; d < 7 - i % 2; ++d) {
            // 1 + i % 5 lies between 1 and 5 and at least six digits are written, so the point
            // always has a digit on both sides: i = 4 puts it after the fifth of seven.
            if (d == 1 + i % 5)
                text += '.';
            text += static_cast<char>('0' + digit(random));
        }
        texts.push_back(text);
    }
    return texts;
}

std::string randomDigits(std::size_t count)
{
    std::mt19937 random(2);
    std::uniform_int_distribution<int> digit(0, 9);
    std::string text = "0.";
    // count is the length of the whole text, the leading "0." included: 100,000 leaves 99,998
    // random digits.
    while (text.size() < count)
        text += static_cast<char>('0' + digit(random));
    return text;
}

// 2^53 + 1 lies halfway between two doubles; a single nonzero digit at the
// very end decides that it rounds up, so every digit must be read.
std::string justAboveHalfway(std::size_t count)
{
    std::string text = "9007199254740993.";
    // The prefix has 17 characters and the final 1 takes one more, so the text is exactly count
    // long: 100,000 gives 99,982 zeros. count must be at least 18, or the unsigned subtraction
    // wraps round.
    text.append(count - text.size() - 1, '0');
    return text + "1";
}

std::vector<double> typicalSlopes()
{
    // 0.3 / 0.1 gives 2.9999999999999996 rather than 3, and 1/49 and 1/3 have no short form
    // either, so long digit strings are timed beside short ones.
    return {2.5, -0.4, 2.0, 0.0, 3.0, 0.3 / 0.1, 1.0 / 49.0, -49.0, -1.0 / 3.0, 1e200, 1e-7, 0.25, 1.5, -2.0};
}

std::vector<double> randomDoubles()
{
    std::mt19937_64 random(3);
    std::vector<double> values;
    while (values.size() < 1024) {
        // Random bits spread the values over the whole range of exponents. Infinities and NaNs are
        // drawn again below, so the list still ends at 1024 values.
        const std::uint64_t bits = random();
        double value = 0.0;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value))
            values.push_back(value);
    }
    return values;
}

// Values as calculations produce them: 16 or 17 significant digits, laid
// out plain with the point among them.
std::vector<double> random17DigitValues()
{
    std::mt19937_64 random(4);
    std::uniform_real_distribution<double> value(-1000.0, 1000.0);
    std::vector<double> values(1024);
    std::generate(values.begin(), values.end(), [&] { return value(random); });
    return values;
}

// --- reading -------------------------------------------------------------

void readCoordinate(benchmark::State &state, const std::vector<std::string> &texts)
{
    for (auto _ : state) {
        for (const std::string &text : texts)
            benchmark::DoNotOptimize(geometry::readCoordinate(text));
    }
    // Counts texts, not passes over the list, so the rates of lists of different lengths can be
    // compared.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}

void fromChars(benchmark::State &state, const std::vector<std::string> &texts)
{
    for (auto _ : state) {
        for (const std::string &text : texts) {
            // Set anew for each text, because from_chars leaves the value untouched when it fails.
            double value = 0.0;
            std::from_chars(text.data(), text.data() + text.size(), value);
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}

// --- rendering -----------------------------------------------------------

void formatNumber(benchmark::State &state, const std::vector<double> &values)
{
    for (auto _ : state) {
        for (const double value : values)
            benchmark::DoNotOptimize(geometry::formatNumber(value));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

void toChars(benchmark::State &state, const std::vector<double> &values)
{
    // The shortest form of a double takes at most 24 characters, as in -1.7976931348623157e+308,
    // so to_chars has room for any value.
    char buffer[32];
    for (auto _ : state) {
        for (const double value : values) {
            benchmark::DoNotOptimize(std::to_chars(buffer, buffer + sizeof buffer, value));
            // DoNotOptimize sees only the returned pointer and error code; this makes the compiler
            // treat the characters in the buffer as read, so that writing them is not dropped.
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

// The element type picks between the two registerPair overloads: texts go to the readers, doubles
// to the formatters.
void registerPair(const std::string &name, const std::vector<std::string> &texts)
{
    benchmark::RegisterBenchmark(("read/" + name + "/readCoordinate").c_str(), readCoordinate, texts);
    benchmark::RegisterBenchmark(("read/" + name + "/from_chars").c_str(), fromChars, texts);
}

void registerPair(const std::string &name, const std::vector<double> &values)
{
    benchmark::RegisterBenchmark(("format/" + name + "/formatNumber").c_str(), formatNumber, values);
    benchmark::RegisterBenchmark(("format/" + name + "/to_chars").c_str(), toChars, values);
}

} // namespace

int main(int argc, char **argv)
{
    // The inputs are all built before the command line is parsed, so even a run filtered to one
    // benchmark first generates the ten-million-digit texts.
    registerPair("field texts", fieldTexts());
    registerPair("100000 random digits", std::vector {randomDigits(100'000)});
    registerPair("10000000 random digits", std::vector {randomDigits(10'000'000)});
    registerPair("100000 digits above halfway", std::vector {justAboveHalfway(100'000)});
    registerPair("10000000 digits above halfway", std::vector {justAboveHalfway(10'000'000)});
    registerPair("typical slopes", typicalSlopes());
    registerPair("random 17-digit values", random17DigitValues());
    registerPair("random doubles", randomDoubles());

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
