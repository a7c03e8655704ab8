// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

// Doubles to write and texts to read on which every build of the number
// core must agree bit for bit: the edges of the double range and of the
// layouts, and random ones. They are made from std::mt19937_64's raw output
// and from exact steps (nextafter, ldexp, strtod) only, never through a
// distribution, whose algorithm each C++ library chooses for itself: the
// same cases in every build.

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace number_cases {

inline double fromBits(std::uint64_t bits)
{
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// `value` and `count` neighbours on either side.
inline void appendNeighbourhood(std::vector<double> &values, double value, int count)
{
    values.push_back(value);
    double down = value;
    double up = value;
    for (int i = 0; i < count; ++i) {
        down = std::nextafter(down, 0.0);
        up = std::nextafter(up, DBL_MAX);
        values.push_back(down);
        values.push_back(up);
    }
}

// Positive doubles at the edges: subnormals and the smallest normals, every
// power of two and of ten with their neighbours, integers around 2^53, the
// largest doubles, and the neighbourhoods of the powers of ten where a
// layout changes (the program's plain range, 1e-6 <= x < 1e21, and where
// {fmt}'s own "{}" layout changes, 1e-4 and 1e16).
inline std::vector<double> edgeDoubles()
{
    std::vector<double> values;
    for (int k = 1; k <= 2000; ++k)
        values.push_back(DBL_TRUE_MIN * k);
    appendNeighbourhood(values, DBL_MIN, 2000);
    for (int power = -1074; power <= 1023; ++power)
        appendNeighbourhood(values, std::ldexp(1.0, power), 2);
    for (int power = -323; power <= 308; ++power)
        appendNeighbourhood(values, std::strtod(("1e" + std::to_string(power)).c_str(), nullptr), 3);
    for (int power = 50; power <= 56; ++power) {
        const double twoToThe = std::ldexp(1.0, power);
        for (int k = -300; k <= 300; ++k)
            values.push_back(twoToThe + k);
        appendNeighbourhood(values, twoToThe, 300);
    }
    appendNeighbourhood(values, DBL_MAX, 2000);
    for (const char *boundary : {"1e-7", "1e-6", "1e-5", "1e-4", "1e15", "1e16", "1e17", "1e20", "1e21", "1e22"})
        appendNeighbourhood(values, std::strtod(boundary, nullptr), 3000);
    // Short decimals, as typed and as calculated: k × 10^power.
    for (int power = -25; power <= 25; ++power) {
        for (int k = 1; k <= 999; k += 7)
            values.push_back(std::strtod((std::to_string(k) + "e" + std::to_string(power)).c_str(), nullptr));
    }
    return values;
}

// Finite positive doubles of random bits, and random ones between 0 and
// 2000 with a random number of bits, as calculated slopes are.
inline std::vector<double> randomDoubles(std::size_t count, std::uint64_t seed)
{
    std::mt19937_64 random(seed);
    std::vector<double> values;
    while (values.size() < count) {
        const std::uint64_t bits = random() & ~(std::uint64_t {1} << 63);
        const double value = fromBits(bits);
        if (std::isfinite(value) && value != 0.0)
            values.push_back(value);
        const double ratio = static_cast<double>(random() >> 11) * 0x1p-53 * 2000.0;
        if (ratio != 0.0)
            values.push_back(ratio);
    }
    return values;
}

// Texts of the reading grammar and around it: a sign, up to 30 digits
// before and after a point, an exponent of up to three digits (or "e"
// alone), now and then hundreds of digits, and a tail that is no number.
inline std::vector<std::string> randomTexts(std::size_t count, std::uint64_t seed)
{
    std::mt19937_64 random(seed);
    const auto below = [&random](std::uint64_t bound) { return random() % bound; };
    const auto digits = [&](std::string &text, std::uint64_t length) {
        for (std::uint64_t i = 0; i < length; ++i)
            text += static_cast<char>('0' + below(10));
    };
    std::vector<std::string> texts;
    texts.reserve(count);
    while (texts.size() < count) {
        std::string text;
        const std::uint64_t shape = below(16);
        if (below(3) == 0)
            text += below(4) == 0 ? '+' : '-';
        digits(text, shape == 0 ? 100 + below(700) : below(31));
        if (below(3) != 0) {
            text += '.';
            digits(text, shape == 1 ? 100 + below(700) : below(31));
        }
        if (below(2) == 0) {
            text += below(2) == 0 ? 'e' : 'E';
            if (below(2) == 0)
                text += below(2) == 0 ? '-' : '+';
            digits(text, below(4));
        }
        if (below(8) == 0)
            text += "x1";
        texts.push_back(text);
    }
    return texts;
}

// A number's text as "digits e power": its significant digits, from the
// first nonzero one to the last, and the power of ten of the first; "0" for
// a zero. The sign is left out. Any layout gives the same: "0.0025",
// "2.5e-3" and "25e-4" are all "25e-3".
inline std::string decimalOf(std::string_view text)
{
    std::string digits;
    int beforePoint = 0;
    int leadingZeros = 0;
    bool pastPoint = false;
    std::size_t i = text.find_first_of("0123456789.");
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        if (text[i] == '.') {
            pastPoint = true;
            continue;
        }
        if (!pastPoint)
            ++beforePoint;
        if (digits.empty() && text[i] == '0')
            ++leadingZeros;
        else
            digits += text[i];
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.empty())
        return "0";
    const int power = i < text.size() ? std::atoi(std::string(text.substr(i + 1)).c_str()) : 0;
    return digits + "e" + std::to_string(beforePoint - leadingZeros - 1 + power);
}

// FNV-1a, 64 bits: a fingerprint of a long run of results.
class Fingerprint
{
public:
    void add(std::string_view bytes)
    {
        for (const char c : bytes) {
            m_hash ^= static_cast<unsigned char>(c);
            m_hash *= 0x100000001b3;
        }
    }
    void add(double value)
    {
        char bytes[sizeof value];
        std::memcpy(bytes, &value, sizeof value);
        add(std::string_view(bytes, sizeof bytes));
    }
    [[nodiscard]] std::uint64_t value() const { return m_hash; }

private:
    std::uint64_t m_hash = 0xcbf29ce484222325;
};

// What GCC 12's std::to_chars and std::from_chars gave on the cases below,
// the number core's results before it stood on fast_float and {fmt}; the
// tests that have GCC's library at hand check that these are still its
// results (charconv_oracle_test.cpp).
constexpr std::size_t RandomDoubleCount = 1'000'000;
constexpr std::size_t RandomTextCount = 300'000;
constexpr std::uint64_t Seed = 20260515;
// decimalOf() of every edge double, then of every random one, each followed by '\n'.
constexpr std::uint64_t WrittenDecimals = 0xe8f63754348ddb27;
// The bits of every reading of a random text, or "overflow".
constexpr std::uint64_t Readings = 0x3476ab57731a8696;

} // namespace number_cases
