// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "menu_bar.h"

#include <QActionEvent>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

namespace toolkit {

MenuBar::MenuBar(QWidget *parent)
    : QMenuBar(parent)
{
    // However the bar takes the focus (Alt, F10), it remembers from where.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, const QWidget *now) {
        if (now == this && old != nullptr && old->window() == window())
            m_focusBefore = old;
    });
}

QMenu *MenuBar::openMenu() const
{
    const QAction *current = activeAction();
    QMenu *menu = current != nullptr ? current->menu() : nullptr;
    return menu != nullptr && menu->isVisible() ? menu : nullptr;
}

void MenuBar::toggleFromKeyboard()
{
    if (hasFocus() || openMenu() != nullptr) {
        leave();
        return;
    }
    if (actions().isEmpty())
        return;
    // The focus first, so that the keys reach the bar once the menu closes.
    setFocus(Qt::MenuBarFocusReason);
    setActiveAction(actions().constFirst());
}

void MenuBar::leave()
{
    if (QMenu *menu = openMenu())
        menu->hide(); // which also clears the bar's current item
    else if (activeAction() != nullptr)
        setActiveAction(nullptr);
    if (hasFocus() && !m_focusBefore.isNull())
        m_focusBefore->setFocus(Qt::MenuBarFocusReason);
}

void MenuBar::leaveIfIdle()
{
    if (hasFocus() && activeAction() == nullptr)
        leave();
}

void MenuBar::watchItem(QAction *item)
{
    // Connected as the item is added, before its command is: the mode ends
    // before the command runs (slots run in the order they were connected).
    if (item->menu() == nullptr)
        connect(item, &QAction::triggered, this, &MenuBar::leave, Qt::UniqueConnection);
}

void MenuBar::keyPressEvent(QKeyEvent *event)
{
    QMenuBar::keyPressEvent(event); // Esc leaves Qt's keyboard mode but keeps the focus here
    leaveIfIdle();
}

void MenuBar::actionEvent(QActionEvent *event)
{
    QMenuBar::actionEvent(event);
    if (event->type() != QEvent::ActionAdded)
        return;
    QAction *added = event->action();
    watchItem(added);
    if (QMenu *menu = added->menu()) {
        menu->installEventFilter(this); // for its items as they are added, and Esc
        for (QAction *item : menu->actions())
            watchItem(item);
        // A menu closed otherwise (a click elsewhere) may leave the focus
        // here with no current item. Queued: the bar clears its current item
        // only after the menu has been hidden, and a queued call runs once
        // control is back in the event loop.
        connect(menu, &QMenu::aboutToHide, this, &MenuBar::leaveIfIdle,
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
    }
}

bool MenuBar::eventFilter(QObject *watched, QEvent *event)
{
    auto *menu = qobject_cast<QMenu *>(watched);
    if (menu == nullptr || menu->parentWidget() != this)
        return QMenuBar::eventFilter(watched, event);
    if (event->type() == QEvent::ActionAdded)
        watchItem(static_cast<QActionEvent *>(event)->action());
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel)) {
        // Qt would close the menu and keep the bar; Esc leaves both, as on GTK desktops.
        leave();
        return true;
    }
    return QMenuBar::eventFilter(watched, event);
}

} // namespace toolkit
