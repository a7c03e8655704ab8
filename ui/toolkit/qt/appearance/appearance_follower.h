// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include "desktop_appearance.h"

#include <QFont>
#include <QObject>
#include <QPalette>

namespace toolkit {

class DesktopSettings;

// Applies the desktop's appearance to the whole application through Qt's
// public API: the application font for the text size, the application
// palette for the dark style and high contrast, and under high contrast a
// style that draws text boxes' edges plainly (HighContrastStyle). Windows
// grow with their font (FormWindow); message boxes lay themselves out anew.
//
// What the platform already follows is left to it: on X11 the desktop hands
// its text size to every program as the X server's Xft.dpi, which Qt reads
// as it starts (so there only a later change of size is applied), and a
// platform theme that already draws dark (KDE's) keeps its own dark
// palette. With nothing asked, the font, palette and style are never touched.
class AppearanceFollower : public QObject
{
    Q_OBJECT

public:
    // Follows settings from now on, applying what they hold already.
    AppearanceFollower(DesktopSettings *settings, QObject *parent);

    void apply(const DesktopAppearance &appearance);

private:
    [[nodiscard]] double textScaleToApply(double asked) const;
    void applyTextScale(double scale);
    void applyPalette(const DesktopAppearance &appearance);

    const DesktopSettings *m_settings;
    const QFont m_platformFont;
    const QPalette m_platformPalette;
    const QString m_platformStyle;
    const bool m_platformScalesText;
    const double m_platformDpiAtStart;
    double m_textScale = 1.0;
    bool m_paletteSet = false;
    bool m_highContrastStyle = false;
};

// Starts following the desktop's appearance for the life of the application.
void followDesktopAppearance();

} // namespace toolkit
