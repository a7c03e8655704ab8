// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "appearance_follower.h"

#include "desktop_settings.h"
#include "high_contrast_style.h"
#include "palettes.h"

#include <QApplication>
#include <QScreen>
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

// How large the platform itself makes text: its dots per inch for fonts,
// in pixels of the screen.
double platformTextDpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->logicalDotsPerInch() * screen->devicePixelRatio() : 0.0;
}

} // namespace

AppearanceFollower::AppearanceFollower(DesktopSettings *settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_platformFont(QApplication::font())
    , m_platformPalette(QApplication::palette())
    , m_platformStyle(QApplication::style()->name())
    , m_platformScalesText(QGuiApplication::platformName() == QStringLiteral("xcb"))
    , m_platformDpiAtStart(platformTextDpi())
{
    connect(settings, &DesktopSettings::appearanceChanged, this, &AppearanceFollower::apply);
    if (m_platformScalesText) {
        connect(settings, &DesktopSettings::answered, this, [this] { apply(m_settings->appearance()); });
        // Should the platform itself follow a later change of Xft.dpi, that
        // part is its own.
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            connect(screen, &QScreen::logicalDotsPerInchChanged, this, [this] { apply(m_settings->appearance()); });
        }
    }
    apply(settings->appearance());
}

void AppearanceFollower::apply(const DesktopAppearance &appearance)
{
    applyTextScale(textScaleToApply(appearance.textScale));
    applyPalette(appearance);
}

double AppearanceFollower::textScaleToApply(double asked) const
{
    if (!m_platformScalesText)
        return asked;
    // On X11 the desktop hands its text size to every program as the X
    // server's Xft.dpi, which Qt reads as it starts and does not follow
    // afterwards: the platform's font already has the text size of the
    // start, the portal's first reading says which that was, and a later
    // size is applied in proportion to it. Until the portal has answered,
    // the platform's is the text size.
    if (!m_settings->hasAnswered())
        return 1.0;
    const double atStart = m_settings->firstReading().textScale;
    const double dpiNow = platformTextDpi();
    const double platformGrowth = m_platformDpiAtStart > 0.0 && dpiNow > 0.0 ? dpiNow / m_platformDpiAtStart : 1.0;
    return asked / atStart / platformGrowth;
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
