// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "notice.h"

#include <QLabel>

namespace toolkit {

Notice::Notice(QWidget *window)
    : QWidget(window)
    , m_text(new QLabel(this))
{
    setObjectName(QStringLiteral("notice"));
    setGeometry(0, 0, 0, 0);
    hide();
    // Long after any screen reader has read it, a notification no longer
    // current is no one's to find.
    m_hideLater.setSingleShot(true);
    m_hideLater.setInterval(std::chrono::seconds(10));
    connect(&m_hideLater, &QTimer::timeout, this, &QWidget::hide);
}

Notice *Notice::of(QWidget *window)
{
    auto *notice = window->findChild<Notice *>(QString(), Qt::FindDirectChildrenOnly);
    return notice != nullptr ? notice : new Notice(window);
}

void Notice::tell(const QString &message)
{
    // The notification has no name of its own: Orca says its role, then
    // the label inside it, and shows the label alone on the braille line.
    // Hidden and shown again, it appears anew: the same message twice in a
    // row is said twice.
    hide();
    m_text->setText(message);
    show();
    m_hideLater.start();
}

} // namespace toolkit
