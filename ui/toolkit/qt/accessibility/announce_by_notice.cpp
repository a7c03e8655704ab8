// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

// Announcements before Qt 6.8 (Debian 12's Qt 6.4), which has no
// announcement event: a notification that appears says it, as Orca speaks a
// notification when it is shown and puts its text on the braille line.
// Without it, ParallelTest::clearAllAndDefaultValuesAreAnnounced fails, and
// the speech check's Clear all and Default values steps hear nothing.

#include "announcement.h"

#include "notice.h"

#include <QAccessibleWidget>

namespace toolkit {

void announce(QWidget *window, const QString &message)
{
    Notice::of(window)->tell(message);
}

bool announcesByNotification()
{
    return true;
}

QAccessibleInterface *createAnnouncerInterface(const QString & /*className*/, QObject *object)
{
    auto *notice = qobject_cast<Notice *>(object);
    return notice != nullptr ? new QAccessibleWidget(notice, QAccessible::Notification) : nullptr;
}

} // namespace toolkit
