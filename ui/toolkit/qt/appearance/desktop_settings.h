// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include "desktop_appearance.h"

#include <QDBusConnection>
#include <QObject>

class QDBusMessage;
class QDBusPendingCallWatcher;

namespace toolkit {

// The desktop's appearance settings, read through the XDG Desktop Portal
// (org.freedesktop.portal.Settings on the session bus) as the program
// starts, and followed as they change.
//
// Nothing here waits: the first reading is asked for and answered on the
// event loop, so a portal that is slow or absent never delays the start.
// Without a session bus or a portal the appearance stays the default one,
// and nothing is said about it.
class DesktopSettings : public QObject
{
    Q_OBJECT

public:
    explicit DesktopSettings(QObject *parent = nullptr);
    DesktopSettings(QDBusConnection bus, QObject *parent);

    [[nodiscard]] DesktopAppearance appearance() const { return m_appearance; }
    // Whether the portal has answered the first reading.
    [[nodiscard]] bool hasAnswered() const { return m_answered; }
    // The appearance the first reading gave, as the desktop held it then
    // (before any change heard while it was on its way); the default one
    // until the portal has answered.
    [[nodiscard]] DesktopAppearance firstReading() const { return m_firstReading; }

Q_SIGNALS:
    void appearanceChanged(const toolkit::DesktopAppearance &appearance);
    // The first reading is in, whether or not it changed the appearance.
    void answered();

private Q_SLOTS: // a slot, for QDBusConnection::connect(); the rest is private as well
    void settingChanged(const QDBusMessage &message);

private: // NOLINT(readability-redundant-access-specifiers): moc sees the slot above as one, not these
    void readAll(QDBusPendingCallWatcher *call);
    void update();

    QDBusConnection m_bus;
    DesktopSettingsMap m_settings;
    DesktopAppearance m_appearance;
    DesktopAppearance m_firstReading;
    bool m_answered = false;
};

} // namespace toolkit
