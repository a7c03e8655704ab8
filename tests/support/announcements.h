// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QStringList>

class QWidget;

// What a window announces to assistive technology right now, as a screen
// reader reads it: each notification of the window that is shown, by the
// text of the labels inside it (Qt before 6.8, which has no announcement
// event).
QStringList shownNotifications(QWidget *window);

// Every notification that appears while it lives, in order, by the text of
// its labels: what Qt before 6.8, which has no announcement event, tells a
// screen reader. (Qt passes its accessibility events on only while a
// platform's bridge listens, which no platform of the tests has.)
class AnnouncementLog : public QObject
{
public:
    AnnouncementLog();
    QStringList take();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QStringList m_announced;
};
