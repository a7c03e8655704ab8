// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>

namespace toolkit {

// The program's QApplication. The program takes no command-line options, so
// Qt is handed the program's name alone and reads none of its own options
// (-reverse, -style, -platform, …) from the command line. The toolkit's
// environment (DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM) works as usual.
//
// When Qt cannot start (no display, or a platform plugin missing or broken),
// the program says why in one line on standard error and exits with status 1.
class Application : public QApplication
{
    Q_OBJECT

public:
    Application(int argc, char *argv[]);
};

} // namespace toolkit
