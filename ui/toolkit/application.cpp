// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "application.h"

#include "menu_bar_style.h"
#include "start_failure.h"

#include <QByteArray>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace toolkit {
namespace {

// QApplication keeps a reference to these for its whole life.
int programArgc = 0;
char *programArgv[] = {nullptr, nullptr};

struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};

// What Qt says while it opens the display, kept until it has succeeded.
std::vector<HeldMessage> heldMessages;
QtMessageHandler previousHandler = nullptr;

void holdStartupMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        heldMessages.push_back({type, QByteArray(context.category), text});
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
    previousHandler = qInstallMessageHandler(holdStartupMessage);
    return programArgc;
}

void finishStart()
{
    qInstallMessageHandler(previousHandler);
    // qInstallMessageHandler() hands back Qt's default handler when no other was installed.
    for (const HeldMessage &held : heldMessages)
        previousHandler(held.type, QMessageLogContext(nullptr, 0, nullptr, held.category.constData()), held.text);
    heldMessages.clear();
}

} // namespace

// The analyser cannot see that setStyle() hands the style to the application.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
Application::Application(int argc, char *argv[])
    : QApplication(prepareStart(argc, argv), programArgv)
{
    finishStart();
    setStyle(new MenuBarStyle(style()));
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

} // namespace toolkit
