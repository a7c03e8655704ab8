// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "box_in_view.h"

#include "operations.h"

#include <QEvent>

namespace toolkit {

BoxInView::BoxInView(QWidget *box)
    : m_box(box)
    , m_window(box->parentWidget() != nullptr ? box->parentWidget()->window() : nullptr)
{
    m_bringBack.setSingleShot(true);
    m_bringBack.setInterval(0);
    connect(&m_bringBack, &QTimer::timeout, this, &BoxInView::bringBack);
    m_box->installEventFilter(this);
    if (!m_window.isNull())
        m_window->installEventFilter(this);
}

BoxInView::~BoxInView()
{
    if (!m_box.isNull())
        m_box->removeEventFilter(this);
    if (!m_window.isNull())
        m_window->removeEventFilter(this);
}

bool BoxInView::eventFilter(QObject *watched, QEvent *event)
{
    // Not from inside the state change: undone there, it would be undone in turn.
    if (event->type() == QEvent::WindowStateChange && static_cast<QWidget *>(watched)->isMinimized())
        m_bringBack.start();
    return QObject::eventFilter(watched, event);
}

void BoxInView::bringBack()
{
    if (m_box.isNull() || !m_box->isVisible())
        return; // dismissed in the meantime
    if (!m_window.isNull())
        showUnminimised(m_window);
    showUnminimised(m_box);
    m_box->raise();
    m_box->activateWindow();
}

} // namespace toolkit
