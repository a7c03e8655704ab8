// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "notice.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>

namespace toolkit {

Notice::Notice(QWidget *window)
    : QWidget(window)
    , m_text(new QLabel(this))
{
    setObjectName(QStringLiteral("notice"));
    setGeometry(0, 0, 0, 0);
    hide();
    // Until the student moves on: a notification no longer shown is no one's to find.
    connect(qApp, &QApplication::focusChanged, this, &QWidget::hide);
}

Notice *Notice::of(QWidget *window)
{
    // Before the first notice exists: Qt asks for an object's interface once.
    static const bool accessibleAsNotification = [] {
        QAccessible::installFactory(createAccessible);
        return true;
    }();
    Q_UNUSED(accessibleAsNotification);
    auto *notice = window->findChild<Notice *>(QString(), Qt::FindDirectChildrenOnly);
    return notice != nullptr ? notice : new Notice(window);
}

void Notice::tell(const QString &message)
{
    // The notification has no name of its own: Orca says its role, then
    // the label inside it, and shows the label alone on the braille line.
    hide();
    m_text->setText(message);
    show();
}

QAccessibleInterface *Notice::createAccessible(const QString & /*className*/, QObject *object)
{
    auto *notice = qobject_cast<Notice *>(object);
    return notice != nullptr ? new QAccessibleWidget(notice, QAccessible::Notification) : nullptr;
}

} // namespace toolkit
