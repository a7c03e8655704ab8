// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "announcements.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <utility>

namespace {

// Joins the names of the notification's direct children with spaces, in child order. Labels nested
// deeper are not looked for, and a notification without visible labels gives an empty string.
QString labelsOf(QAccessibleInterface *notification)
{
    QStringList labels;
    for (int i = 0; i < notification->childCount(); ++i) {
        QAccessibleInterface *child = notification->child(i);
        if (child != nullptr && child->role() == QAccessible::StaticText && !child->state().invisible)
            labels << child->text(QAccessible::Name);
    }
    return labels.join(QLatin1Char(' '));
}

// Walks the accessible tree depth first, so the notifications come out in tree order.
void collect(QAccessibleInterface *node, QStringList &notifications)
{
    // Leaves out the whole subtree: nothing below an invisible node is visited.
    if (node->state().invisible)
        return;
    if (node->role() == QAccessible::Notification) {
        notifications << labelsOf(node);
        // The labels have been read already, and a notification inside this one gets no entry of
        // its own.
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

AnnouncementLog::AnnouncementLog()
{
    // A filter on the application object sees the events of the other objects in its thread too,
    // so the application must exist before the log does.
    QCoreApplication::instance()->installEventFilter(this);
}

// Hands over the list and empties it, so the next call returns only what appeared since.
QStringList AnnouncementLog::take()
{
    return std::exchange(m_announced, {});
}

// Runs before the widget gets its show event, so the labels are recorded as they read at that
// moment. The event itself is passed on.
bool AnnouncementLog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        QAccessibleInterface *shown = QAccessible::queryAccessibleInterface(watched);
        if (shown != nullptr && shown->role() == QAccessible::Notification)
            m_announced << labelsOf(shown);
    }
    return QObject::eventFilter(watched, event);
}
