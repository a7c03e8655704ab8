// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

// Doubles compared bit for bit: 0 and -0 differ, and so do neighbours
// such as 2.9999999999999996 and 3.
inline testing::AssertionResult sameBits(double actual, double expected)
{
    if (std::bit_cast<std::uint64_t>(actual) == std::bit_cast<std::uint64_t>(expected))
        return testing::AssertionSuccess();
    char text[64];
    std::snprintf(text, sizeof text, "%.17g (expected %.17g)", actual, expected);
    return testing::AssertionFailure() << text;
}
