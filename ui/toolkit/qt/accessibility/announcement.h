// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;
class QWidget;

namespace toolkit {

// Tells assistive technology, once, what a command did where nothing that
// takes the focus says it: "All boxes cleared." after the text boxes of a window
// were emptied. A screen reader speaks it and shows it on the braille line;
// what is on screen does not change.
//
// Qt 6.8 has an announcement event for it (announce_by_event.cpp); before
// it, a notification that appears says it (announce_by_notice.cpp). The
// build picks one of the two: that choice is the program's one gate on
// Qt's version.
void announce(QWidget *window, const QString &message);

// Whether announcements go as notifications that appear (before Qt 6.8),
// which a test can watch; an announcement event reaches only a platform's
// accessibility bridge.
[[nodiscard]] bool announcesByNotification();

// The interface of an object that carries announcements, where the way
// announcements go needs one; none otherwise (accessibility.cpp).
QAccessibleInterface *createAnnouncerInterface(const QString &className, QObject *object);

} // namespace toolkit
