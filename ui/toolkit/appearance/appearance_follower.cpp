// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "appearance_follower.h"

#include "desktop_settings.h"
#include "high_contrast_style.h"
#include "palettes.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace toolkit {
namespace {

QFont scaled(QFont font, double scale)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale);
    else
        font.setPixelSize(qRound(font.pixelSize() * scale));
    return font;
}

} // namespace

AppearanceFollower::AppearanceFollower(DesktopSettings *settings, QObject *parent)
    : QObject(parent)
    , m_platformFont(QApplication::font())
    , m_platformPalette(QApplication::palette())
    , m_platformStyle(QApplication::style()->name())
    , m_platformScalesText(QGuiApplication::platformName() == QStringLiteral("xcb"))
{
    connect(settings, &DesktopSettings::appearanceChanged, this, &AppearanceFollower::apply);
    apply(settings->appearance());
}

void AppearanceFollower::apply(const DesktopAppearance &appearance)
{
    applyTextScale(m_platformScalesText ? 1.0 : appearance.textScale);
    applyPalette(appearance);
}

void AppearanceFollower::applyTextScale(double scale)
{
    if (scale == m_textScale)
        return;
    m_textScale = scale;
    QApplication::setFont(scaled(m_platformFont, scale));
}

void AppearanceFollower::applyPalette(const DesktopAppearance &appearance)
{
    if (appearance.highContrast != m_highContrastStyle) {
        m_highContrastStyle = appearance.highContrast;
        QStyle *style
            = appearance.highContrast ? new HighContrastStyle(m_platformStyle) : QStyleFactory::create(m_platformStyle);
        style->setParent(qApp); // as QApplication::setStyle() takes it, and deletes it when replaced
        QApplication::setStyle(style);
    }
    const bool darkAlready = isDark(m_platformPalette);
    if (appearance.highContrast) {
        QApplication::setPalette(highContrastPalette(appearance.dark || darkAlready));
    } else if (appearance.dark && !darkAlready) {
        QApplication::setPalette(darkPalette());
    } else if (m_paletteSet) {
        QApplication::setPalette(m_platformPalette);
        m_paletteSet = false;
        return;
    } else {
        return;
    }
    m_paletteSet = true;
}

void followDesktopAppearance()
{
    auto *settings = new DesktopSettings(qApp);
    new AppearanceFollower(settings, qApp);
}

} // namespace toolkit
