// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "stand_in.h"

#include <QProcessEnvironment>

namespace {

// Runs a private dbus-daemon and desktop_stand_in as child processes that live as long as their
// objects. A StandIn needs the address of a running PrivateBus, so the bus is made first and goes
// last. Both constructors block until the child has written its first line; a failure shows only
// as an empty address or a false isReady().
constexpr int StartMs = 30000; // a loaded builder can take seconds to start a process

bool readLine(QProcess &process, const QByteArray &expected)
{
    // A wake-up may bring only part of a line, hence the loop; each wait has its own 30 seconds.
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(StartMs))
            return false;
    }
    return process.readLine().trimmed() == expected;
}

} // namespace

PrivateBus::PrivateBus()
{
    m_daemon.setProgram(QStringLiteral("dbus-daemon"));
    m_daemon.setArguments({QStringLiteral("--config-file=" PRIVATE_BUS_CONFIG), QStringLiteral("--nofork"),
                           QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
    m_daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_daemon.start();
    if (m_daemon.waitForStarted(StartMs) && m_daemon.waitForReadyRead(StartMs))
        m_address = QString::fromUtf8(m_daemon.readLine().trimmed());
}

PrivateBus::~PrivateBus()
{
    m_daemon.terminate();
    m_daemon.waitForFinished(StartMs);
}

StandIn::StandIn(const QString &busAddress, const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral(DESKTOP_STAND_IN), arguments);
    m_ready = m_process.waitForStarted(StartMs) && readLine(m_process, "ready");
}

StandIn::~StandIn()
{
    // The end of its input makes desktop_stand_in quit by itself; killing is for one that hangs.
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(StartMs))
        m_process.kill();
}

bool StandIn::send(const QString &line)
{
    m_process.write((line + QLatin1Char('\n')).toUtf8());
    return readLine(m_process, "done");
}
