// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "platform_notes.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>

namespace {

QtMessageHandler testLog = nullptr;

void dropNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support ")))
        return;
    testLog(type, context, message);
}

// Qt Test installs its log as the message handler when QTest::qExec() starts
// logging, and puts back the previous one when it ends. The filter goes in
// front of that log once a test function runs: at the first event then
// delivered, before any window can be shown.
class NoteFilterInstaller : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (QTest::currentTestFunction() != nullptr) {
            QCoreApplication::instance()->removeEventFilter(this);
            testLog = qInstallMessageHandler(dropNotes);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void dropOffscreenPlatformNotes()
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        return;
    static NoteFilterInstaller installer;
    QCoreApplication::instance()->installEventFilter(&installer);
}
