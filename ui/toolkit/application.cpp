// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "application.h"

#include "start_failure.h"

#include "accessibility/accessibility.h"
#include "appearance/appearance_follower.h"

#include <QByteArray>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace toolkit {
namespace {

// QApplication keeps a reference to these for its whole life.
int programArgc = 0;
char *programArgv[] = {nullptr, nullptr};

// A message with where it was written, as Qt's handler is to show it.
struct HeldMessage
{
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

// What Qt says while it opens the display, kept until it has succeeded:
// from any thread that logs meanwhile (Qt's own start threads among them).
std::mutex heldMessagesMutex;
std::vector<HeldMessage> heldMessages;
QtMessageHandler previousHandler = nullptr;

void holdStartupMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        const std::scoped_lock lock(heldMessagesMutex);
        heldMessages.push_back({type, QByteArray(context.file), context.line, QByteArray(context.function),
                                QByteArray(context.category), text});
        return;
    }
    // Qt would abort, after advice to reinstall the program: a missing
    // display or platform is the user's to set right, not a crash.
    const QByteArray program = programArgv[0] != nullptr ? QByteArray(programArgv[0]) : QByteArray("slopometer");
    std::fprintf(stderr, "%s: %s\n", program.mid(program.lastIndexOf('/') + 1).constData(),
                 describeStartFailure().toLocal8Bit().constData());
    std::_Exit(EXIT_FAILURE);
}

int &prepareStart(int argc, char *argv[])
{
    programArgv[0] = argc > 0 ? argv[0] : nullptr;
    programArgc = programArgv[0] != nullptr ? 1 : 0;
    // On X11 the desktop's text size reaches programs as the X server's
    // Xft.dpi, and Qt would turn it into a scale of whole windows as well:
    // at 2 every pixel of the program would stand for two of the screen's,
    // and what assistive technology is told of where things are (a
    // magnifier following the caret) would be off by as much, for Qt's
    // bridge reports unscaled places. Without that scale the text still
    // grows with the desktop's text size, the windows grow with their text
    // (FormWindow), and pixels stay pixels. On Wayland the compositor's own
    // scale is unaffected. Whoever sets the variable decides.
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING"))
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    previousHandler = qInstallMessageHandler(holdStartupMessage);
    return programArgc;
}

void finishStart()
{
    qInstallMessageHandler(previousHandler);
    std::vector<HeldMessage> held;
    {
        const std::scoped_lock lock(heldMessagesMutex);
        held.swap(heldMessages);
    }
    // qInstallMessageHandler() hands back Qt's default handler when no other was installed.
    for (const HeldMessage &message : held) {
        const QMessageLogContext context(message.file.isNull() ? nullptr : message.file.constData(), message.line,
                                         message.function.isNull() ? nullptr : message.function.constData(),
                                         message.category.constData());
        previousHandler(message.type, context, message.text);
    }
}

} // namespace

Application::Application(int argc, char *argv[])
    : QApplication(prepareStart(argc, argv), programArgv)
{
    finishStart();
    installAccessibility();
    followDesktopAppearance();
}

} // namespace toolkit
