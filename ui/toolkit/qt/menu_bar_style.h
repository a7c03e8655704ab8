// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QProxyStyle>

namespace toolkit {

// A menu bar's style: the application's, with the bar's keyboard mode made
// visible and always available; everything else is drawn by the
// application's style.
//
// Fusion highlights a menu-bar item only while its menu is open, so after
// Alt or F10 nothing showed which item Enter would run. Here the current
// item is drawn highlighted whenever the menu bar holds the keyboard focus,
// that is in keyboard mode; under the pointer it looks as the style draws it.
class MenuBarStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Over a style of the application's kind, its own (QProxyStyle makes
    // one when given none).
    MenuBarStyle() = default;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override;
};

} // namespace toolkit
