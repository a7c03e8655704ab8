// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

// A double's bits, by memcpy rather than std::bit_cast, which emscripten's
// C++ library (libc++ 13) lacks.
inline std::uint64_t bitsOf(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Doubles compared bit for bit: 0 and -0 differ, and so do neighbours
// such as 2.9999999999999996 and 3.
inline testing::AssertionResult sameBits(double actual, double expected)
{
    if (bitsOf(actual) == bitsOf(expected))
        return testing::AssertionSuccess();
    char text[64];
    std::snprintf(text, sizeof text, "%.17g (expected %.17g)", actual, expected);
    return testing::AssertionFailure() << text;
}
