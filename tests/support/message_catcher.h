// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>

#include <functional>

// What one real message box showed.
struct ShownMessage
{
    QString prompt;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::WindowModality modality = Qt::NonModal;
    QList<QMessageBox::StandardButton> buttons;
};

// Watches the application for message boxes. Each one shown is recorded and
// then dismissed by clicking its own OK button once its event loop runs,
// exactly as a user would. whileShown, if set, runs while a message box is up.
class MessageCatcher : public QObject
{
public:
    MessageCatcher();
    ~MessageCatcher() override;
    MessageCatcher(const MessageCatcher &) = delete;
    MessageCatcher &operator=(const MessageCatcher &) = delete;

    // The message boxes shown since the last call, oldest first.
    QList<ShownMessage> take();

    std::function<void(QMessageBox *)> whileShown;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<ShownMessage> m_shown;
    // The message boxes recorded that are still alive: a message box shown again (after
    // being minimised, say) is the same message box, not a new one.
    QList<QPointer<QMessageBox>> m_seen;
};
