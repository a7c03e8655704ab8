// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "program_identity.h"

#include "ui/toolkit/qt/application.h"
#include "ui/toolkit/show_window.h"
#include "ui/windows/select.h"

int main(int argc, char *argv[])
{
    // cppcheck-suppress unreadVariable ; it lives for the whole of main()
    toolkit::Application app(argc, argv);
    applyProgramIdentity();

    toolkit::showWindow<windows::Select>();
    const int status = QApplication::exec();
    // Windows closed by the last handler are still queued for deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}
