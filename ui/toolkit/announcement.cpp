// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "announcement.h"

#include <QAccessible>
#include <QWidget>
#include <QtGlobal>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include "notice.h"
#endif

namespace toolkit {

void announce(QWidget *window, const QString &message)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(window, message);
    QAccessible::updateAccessibility(&announcement);
#else
    // Qt has no announcement event before 6.8: a notification that appears
    // says it instead (Orca speaks a notification as it is shown).
    Notice::of(window)->tell(message);
#endif
}

} // namespace toolkit
