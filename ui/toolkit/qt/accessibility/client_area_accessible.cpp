// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "client_area_accessible.h"

#include "ui/toolkit/qt/client_area.h"

namespace toolkit {

// The child count, the lookup by index and the reverse lookup all read one filtered list of the
// area's direct child widgets. It is built anew on each call, so an index holds only until a
// control is shown, hidden, added or removed.
ClientAreaAccessible::ClientAreaAccessible(QWidget *area)
    : QAccessibleWidget(area, QAccessible::Client)
{
}

QAccessibleInterface *ClientAreaAccessible::create(const QString & /*className*/, QObject *object)
{
    auto *area = qobject_cast<ClientArea *>(object);
    return area != nullptr ? new ClientAreaAccessible(area) : nullptr;
}

int ClientAreaAccessible::childCount() const
{
    return static_cast<int>(shownControls().size());
}

QAccessibleInterface *ClientAreaAccessible::child(int index) const
{
    const QWidgetList controls = shownControls();
    return index >= 0 && index < controls.size() ? QAccessible::queryAccessibleInterface(controls.at(index)) : nullptr;
}

int ClientAreaAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // A null child, or one whose object is not in the list, gives -1.
    return child != nullptr ? static_cast<int>(shownControls().indexOf(child->object())) : -1;
}

QWidgetList ClientAreaAccessible::shownControls() const
{
    QWidgetList controls;
    for (QWidget *control : widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // isHidden rather than isVisible: controls not themselves hidden still count while their
        // window is off screen.
        if (!control->isHidden())
            controls.append(control);
    }
    return controls;
}

} // namespace toolkit
