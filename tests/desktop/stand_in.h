// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// A private session bus (private_bus.conf), for the life of the object.
class PrivateBus
{
public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus &) = delete;
    PrivateBus &operator=(const PrivateBus &) = delete;

    // The bus's address, or empty when its daemon did not start.
    [[nodiscard]] QString address() const { return m_address; }

private:
    QProcess m_daemon;
    QString m_address;
};

// desktop_stand_in on a bus, for the life of the object (see
// desktop_stand_in.cpp for its roles and its lines).
class StandIn
{
public:
    StandIn(const QString &busAddress, const QStringList &arguments);
    ~StandIn();
    StandIn(const StandIn &) = delete;
    StandIn &operator=(const StandIn &) = delete;

    // Whether it has its name on the bus.
    [[nodiscard]] bool isReady() const { return m_ready; }
    // Sends one line and waits until it has been acted on.
    bool send(const QString &line);

private:
    QProcess m_process;
    bool m_ready = false;
};
