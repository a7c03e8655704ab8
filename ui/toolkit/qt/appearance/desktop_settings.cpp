// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "desktop_settings.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

#include <utility>

namespace toolkit {
namespace {

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString SettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");

// A portal that has not answered by then is given up on; the default look
// has long been shown, and a later change still reaches the program.
constexpr int ReadTimeoutMs = 5000;

} // namespace

DesktopSettings::DesktopSettings(QObject *parent)
    : DesktopSettings(QDBusConnection::sessionBus(), parent)
{
}

DesktopSettings::DesktopSettings(QDBusConnection bus, QObject *parent)
    : QObject(parent)
    , m_bus(std::move(bus))
{
    if (!m_bus.isConnected())
        return;
    qDBusRegisterMetaType<DesktopSettingsMap>();

    // Changes first, so that none is lost between the reading and its answer.
    m_bus.connect(PortalService, PortalPath, SettingsInterface, QStringLiteral("SettingChanged"), this,
                  SLOT(settingChanged(QDBusMessage)));

    QDBusMessage read
        = QDBusMessage::createMethodCall(PortalService, PortalPath, SettingsInterface, QStringLiteral("ReadAll"));
    read << appearanceNamespaces();
    auto *call = new QDBusPendingCallWatcher(m_bus.asyncCall(read, ReadTimeoutMs), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, &DesktopSettings::readAll);
}

void DesktopSettings::readAll(QDBusPendingCallWatcher *call)
{
    call->deleteLater();
    const QDBusPendingReply<DesktopSettingsMap> reply = *call;
    if (reply.isError())
        return; // no portal, or one without settings: the default look stays
    // Changes that came first are newer than the reading.
    DesktopSettingsMap settings = reply.value();
    m_firstReading = appearanceFromSettings(settings);
    for (auto space = m_settings.cbegin(); space != m_settings.cend(); ++space) {
        for (auto key = space->cbegin(); key != space->cend(); ++key)
            settings[space.key()][key.key()] = key.value();
    }
    m_settings = settings;
    m_answered = true;
    update();
    Q_EMIT answered();
}

void DesktopSettings::settingChanged(const QDBusMessage &message)
{
    const QList<QVariant> arguments = message.arguments();
    if (arguments.size() != 3 || !appearanceNamespaces().contains(arguments.at(0).toString()))
        return;
    m_settings[arguments.at(0).toString()][arguments.at(1).toString()] = arguments.at(2);
    update();
}

void DesktopSettings::update()
{
    const DesktopAppearance asked = appearanceFromSettings(m_settings);
    if (asked == m_appearance)
        return;
    m_appearance = asked;
    Q_EMIT appearanceChanged(m_appearance);
}

} // namespace toolkit
