// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "menu_bar_style.h"

#include <QStyleOptionMenuItem>

namespace toolkit {

void MenuBarStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (element == CE_MenuBarItem && item != nullptr && item->state.testFlag(State_Selected) && widget != nullptr
        && widget->hasFocus()) {
        QStyleOptionMenuItem highlighted = *item;
        highlighted.state |= State_Sunken; // drawn as the item of an open menu is
        QProxyStyle::drawControl(element, &highlighted, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

int MenuBarStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                            QStyleHintReturn *returnData) const
{
    // Alt alone enters and leaves the menu bar in every style, as on the desktops it runs on.
    if (hint == SH_MenuBar_AltKeyNavigation)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace toolkit
