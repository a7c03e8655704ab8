// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "message_catcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>

MessageCatcher::MessageCatcher()
{
    qApp->installEventFilter(this);
}

MessageCatcher::~MessageCatcher()
{
    qApp->removeEventFilter(this);
}

QList<ShownMessage> MessageCatcher::take()
{
    return std::exchange(m_shown, {});
}

bool MessageCatcher::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QMessageBox *>(watched);
    if (box != nullptr && event->type() == QEvent::Show && !m_seen.contains(box)) {
        m_seen.removeAll(nullptr);
        m_seen.append(box);
        ShownMessage shown {box->text(), box->windowTitle(), box->icon(), box->windowModality(), {}};
        for (QAbstractButton *button : box->buttons())
            shown.buttons.append(box->standardButton(button));
        m_shown.append(shown);

        QPointer<QMessageBox> guarded(box);
        QMetaObject::invokeMethod(
            box,
            [this, guarded] {
                if (guarded.isNull())
                    return;
                if (whileShown)
                    whileShown(guarded.data());
                if (QAbstractButton *ok = guarded->button(QMessageBox::Ok))
                    ok->click();
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}
