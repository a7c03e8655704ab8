// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QMargins>
#include <QRect>

class QScreen;
class QWidget;

namespace toolkit {

// The part of a screen a window may take: the screen's free area, beside
// and below the desktop's panels. X11 desktops tell it (_NET_WORKAREA, as
// Qt's availableGeometry); a Wayland compositor tells no client, and Qt then
// reports the whole screen, so room is kept at the top for a panel such as
// GNOME's top bar, which grows with the desktop's text size as the
// application's text does.
[[nodiscard]] QRect workArea(const QScreen *screen);

// The frame the desktop draws around a top-level window (its title bar and
// borders) once it has said so; before that (the window not yet shown, or
// shown but not yet framed), an estimate as large as common title bars at
// the application's text size. Whether it is the desktop's own word.
struct WindowFrame
{
    QMargins margins;
    bool reported = false;
};
[[nodiscard]] WindowFrame windowFrame(const QWidget *window);

// Where a window's frame must move to lie within the work area, as far as
// it can: left and top edges first, so that a window too large for the
// area still shows its title bar.
[[nodiscard]] QRect keptInside(QRect frame, const QRect &area);

} // namespace toolkit
