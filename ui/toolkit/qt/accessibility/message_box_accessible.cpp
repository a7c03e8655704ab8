// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "message_box_accessible.h"

#include <QMessageBox>

namespace toolkit {

// Reports a message box under the dialog role and answers a request for its name with the window
// title, leaving other texts to Qt's widget interface.
MessageBoxAccessible::MessageBoxAccessible(QMessageBox *box)
    : QAccessibleWidget(box, QAccessible::Dialog)
{
}

QAccessibleInterface *MessageBoxAccessible::create(const QString & /*className*/, QObject *object)
{
    auto *messageBox = qobject_cast<QMessageBox *>(object);
    return messageBox != nullptr ? new MessageBoxAccessible(messageBox) : nullptr;
}

QMessageBox *MessageBoxAccessible::box() const
{
    // The constructor accepts only a QMessageBox, so the static cast holds.
    return static_cast<QMessageBox *>(widget());
}

QString MessageBoxAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        return box()->windowTitle();
    default:
        return QAccessibleWidget::text(t);
    }
}

} // namespace toolkit
