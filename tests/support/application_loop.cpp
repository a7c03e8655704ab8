// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "application_loop.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

bool runUntilApplicationQuits(const std::function<void()> &script, int timeoutMs)
{
    constexpr int TimedOut = 99;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(TimedOut); });
    watchdog.start(timeoutMs);
    QTimer::singleShot(0, qApp, script);
    const int status = QApplication::exec();
    releaseClosedWindows();
    return status != TimedOut;
}

void releaseClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void closeEveryWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        widget->close();
    releaseClosedWindows();
}

void reactivate(QWidget *window)
{
    // Until the window system has moved its focus there: a message box just closed
    // may still count its window as active, as its parent.
    window->activateWindow();
    QVERIFY(QTest::qWaitFor([window] { return QGuiApplication::focusWindow() == window->windowHandle(); }));
}
