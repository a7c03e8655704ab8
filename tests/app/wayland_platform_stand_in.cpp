// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

// A plugin that Qt takes for its Wayland platform plugin by its metadata
// alone, where the distribution's own is not installed. check_no_display.sh
// makes it need a library that does not exist, so that it cannot be loaded,
// as a broken Wayland plugin of a desktop would be.

#include <QObject>
#include <QtPlugin>

class WaylandPlatformStandIn : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3" FILE
                          "wayland_platform_stand_in.json")
};

#include "wayland_platform_stand_in.moc"
