// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "screen_room.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace toolkit {
namespace {

// GNOME's top bar is 2.2 lines of the shell's text high; the program's text
// may be a little smaller than the shell's, hence a little more.
constexpr double PanelLines = 2.5;
// A title bar is a line of text with padding above and below it (GNOME's
// and KDE's some 10 px each), and borders a few pixels wide.
constexpr int TitlePadding = 10;
constexpr int Border = 4;

bool compositorKeepsWorkAreaToItself()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

int lineOfApplicationText()
{
    return QFontMetrics(QApplication::font()).lineSpacing();
}

} // namespace

QRect workArea(const QScreen *screen)
{
    QRect area = screen->availableGeometry();
    if (compositorKeepsWorkAreaToItself() && area == screen->geometry())
        area.setTop(area.top() + static_cast<int>(std::ceil(PanelLines * lineOfApplicationText())));
    return area;
}

WindowFrame windowFrame(const QWidget *window)
{
    if (const QWindow *handle = window->windowHandle(); handle != nullptr && handle->isVisible()) {
        const QMargins margins = handle->frameMargins();
        if (!margins.isNull())
            return {margins, true};
    }
    const int styleTitle = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    const int title = std::max(styleTitle, lineOfApplicationText() + 2 * TitlePadding);
    return {QMargins(Border, title, Border, Border), false};
}

QRect keptInside(QRect frame, const QRect &area)
{
    frame.moveRight(std::min(frame.right(), area.right()));
    frame.moveBottom(std::min(frame.bottom(), area.bottom()));
    frame.moveLeft(std::max(frame.left(), area.left()));
    frame.moveTop(std::max(frame.top(), area.top()));
    return frame;
}

} // namespace toolkit
