// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include "platform_notes.h"
#include "ui/toolkit/qt/application.h"

#include <QTest>

// QTEST_MAIN, but with the program's own application object, so that the
// tests run with its style and everything else the program sets up at start;
// without the offscreen platform's notes on what it cannot do.
#define PROGRAM_TEST_MAIN(TestObject)                                                                                  \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        toolkit::Application app(argc, argv);                                                                          \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        dropOffscreenPlatformNotes();                                                                                  \
        TestObject test;                                                                                               \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
