// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;

namespace toolkit {

// A notification for assistive technology alone, for Qt versions without an
// announcement event (before 6.8): a window's notice, of no size, that is shown with its
// message and stays until the next message, or for ten seconds. Orca speaks
// a notification when it appears and puts its text on the braille line; on
// screen there is nothing to see.
//
// Orca reads the notification's text when it takes up the event, which may
// be after the student's next key: a notice hidden as the focus moved on
// (Tab at once after Clear all) was read as an empty notification.
class Notice : public QWidget
{
    Q_OBJECT

public:
    // The window's notice, made when first asked for.
    static Notice *of(QWidget *window);

    void tell(const QString &message);

private:
    explicit Notice(QWidget *window);

    QLabel *m_text = nullptr;
    QTimer m_hideLater;
};

} // namespace toolkit
