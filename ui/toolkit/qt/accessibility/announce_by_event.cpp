// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

// Announcements on Qt 6.8 and later.

#include "announcement.h"

#include <QAccessible>
#include <QWidget>

namespace toolkit {

void announce(QWidget *window, const QString &message)
{
    QAccessibleAnnouncementEvent announcement(window, message);
    QAccessible::updateAccessibility(&announcement);
}

bool announcesByNotification()
{
    return false;
}

QAccessibleInterface *createAnnouncerInterface(const QString & /*className*/, QObject * /*object*/)
{
    return nullptr; // the event needs no object of its own
}

} // namespace toolkit
