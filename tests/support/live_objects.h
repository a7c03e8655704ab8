// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

// Counts the QObjects alive in the process, through the hooks Qt keeps for
// debugging tools. Counting starts at start(); objects alive before it are
// not counted, so compare two readings taken after it.
class LiveObjects
{
public:
    static void start();
    static long count();
};
