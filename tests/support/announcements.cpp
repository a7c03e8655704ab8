// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "announcements.h"

#include <QAccessible>
#include <QWidget>

namespace {

void collect(QAccessibleInterface *node, QStringList &notifications)
{
    if (node->state().invisible)
        return;
    if (node->role() == QAccessible::Notification) {
        QStringList labels;
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface *child = node->child(i);
            if (child != nullptr && child->role() == QAccessible::StaticText && !child->state().invisible)
                labels << child->text(QAccessible::Name);
        }
        notifications << labels.join(QLatin1Char(' '));
        return;
    }
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface *child = node->child(i))
            collect(child, notifications);
    }
}

} // namespace

QStringList shownNotifications(QWidget *window)
{
    QStringList notifications;
    collect(QAccessible::queryAccessibleInterface(window), notifications);
    return notifications;
}
