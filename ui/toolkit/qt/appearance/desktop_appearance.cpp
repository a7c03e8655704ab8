// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "desktop_appearance.h"

#include <QDBusVariant>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

namespace toolkit {
namespace {

// The portal's own namespace, which every desktop's portal fills in
// (color-scheme: 1 prefers dark; contrast: 1 asks for high contrast), and
// GNOME's, which its portal passes on: the text size has no other home.
const QString Appearance = QStringLiteral("org.freedesktop.appearance");
const QString GnomeInterface = QStringLiteral("org.gnome.desktop.interface");
const QString GnomeAccessibility = QStringLiteral("org.gnome.desktop.a11y.interface");

constexpr double SmallestTextScale = 0.5;
constexpr double LargestTextScale = 3.0;
constexpr unsigned PrefersDark = 1;
constexpr unsigned HighContrast = 1;

QVariant valueOf(const DesktopSettingsMap &settings, const QString &space, const QString &key)
{
    QVariant value = settings.value(space).value(key);
    // A backend may hand a value over wrapped in one more variant.
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

template<class T>
std::optional<T> typedValue(const DesktopSettingsMap &settings, const QString &space, const QString &key)
{
    const QVariant value = valueOf(settings, space, key);
    if (value.metaType() != QMetaType::fromType<T>())
        return std::nullopt;
    return value.value<T>();
}

double textScaleOf(const DesktopSettingsMap &settings)
{
    const std::optional<double> factor
        = typedValue<double>(settings, GnomeInterface, QStringLiteral("text-scaling-factor"));
    if (!factor || !std::isfinite(*factor) || *factor <= 0.0)
        return 1.0;
    return std::clamp(*factor, SmallestTextScale, LargestTextScale);
}

bool prefersDark(const DesktopSettingsMap &settings)
{
    if (const auto scheme = typedValue<uint>(settings, Appearance, QStringLiteral("color-scheme")))
        return *scheme == PrefersDark;
    const auto gnomeScheme = typedValue<QString>(settings, GnomeInterface, QStringLiteral("color-scheme"));
    return gnomeScheme == QStringLiteral("prefer-dark");
}

bool asksHighContrast(const DesktopSettingsMap &settings)
{
    // GNOME's switch is not passed on as the portal's contrast on every
    // release (GNOME 43's portal has no contrast key): either one asks.
    const auto contrast = typedValue<uint>(settings, Appearance, QStringLiteral("contrast"));
    const auto gnomeSwitch = typedValue<bool>(settings, GnomeAccessibility, QStringLiteral("high-contrast"));
    return contrast == HighContrast || gnomeSwitch == true;
}

} // namespace

DesktopAppearance appearanceFromSettings(const DesktopSettingsMap &settings)
{
    return {textScaleOf(settings), prefersDark(settings), asksHighContrast(settings)};
}

QStringList appearanceNamespaces()
{
    return {Appearance, GnomeInterface, GnomeAccessibility};
}

} // namespace toolkit
