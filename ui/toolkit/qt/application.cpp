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
    // Xft.dpi, and Qt would turn it into a scale of whole windows as well.
    // Qt's accessibility bridge reports every place in unscaled pixels
    // there: measured against screenshots at Xft.dpi 144 and 192, a label's,
    // a button's, a text box's, its caret's and a message box's place came
    // out at 1/1.5 and 1/2 of the screen's on Qt 6.4, 6.8 and 6.11 alike,
    // so a magnifier following the focus and the caret would centre beside
    // them. The program's own interfaces could report the screen's pixels;
    // Qt's own interfaces of labels, buttons and windows, and the menu items
    // Qt builds without asking any factory, are beyond its reach. So the
    // scale stays off: the text still grows with the desktop's text size,
    // the windows grow with their text (FormWindow), and pixels stay pixels.
    // On Wayland the compositor's own scale is unaffected. Whoever sets the
    // variable decides.
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING"))
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // Where scaling is on (asked for by the user), only whole scales: Qt 6's
    // own policy passes fractions through, and on GNOME 1.25 is Large Text,
    // a text size, which the font's dots per inch carry alone; a window
    // scaled by 1.25 or 1.5 draws its lines between pixels, and its places
    // are reported as far off as at 2. A policy the user sets still wins.
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR_ROUNDING_POLICY"))
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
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
