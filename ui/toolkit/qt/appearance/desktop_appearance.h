// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QMap>
#include <QString>
#include <QVariantMap>

namespace toolkit {

// What the desktop asks of every program's look: a text size, and a light,
// dark or high-contrast style.
struct DesktopAppearance
{
    double textScale = 1.0;
    bool dark = false;
    bool highContrast = false;

    friend bool operator==(const DesktopAppearance &, const DesktopAppearance &) = default;
};

// The desktop's settings as the settings portal hands them over: namespace,
// then key, then value.
using DesktopSettingsMap = QMap<QString, QVariantMap>;

// The appearance those settings ask for. A value of the wrong type, or none,
// counts as unset; a text size that is not a positive finite number is left
// at 1, and any other is held to what GNOME's own switch offers (0.5 to 3).
[[nodiscard]] DesktopAppearance appearanceFromSettings(const DesktopSettingsMap &settings);

// The namespaces appearanceFromSettings() reads.
[[nodiscard]] QStringList appearanceNamespaces();

} // namespace toolkit
