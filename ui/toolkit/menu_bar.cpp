// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "menu_bar.h"

#include <QActionEvent>
#include <QKeyEvent>
#include <QMenu>

namespace toolkit {

MenuBar::MenuBar(QWidget *parent)
    : QMenuBar(parent)
{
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
    Q_EMIT focusReleased();
}

void MenuBar::releaseFocusIfIdle()
{
    if (hasFocus() && activeAction() == nullptr)
        Q_EMIT focusReleased();
}

void MenuBar::keyPressEvent(QKeyEvent *event)
{
    QMenuBar::keyPressEvent(event); // Esc and Enter leave Qt's keyboard mode
    releaseFocusIfIdle();
}

void MenuBar::actionEvent(QActionEvent *event)
{
    QMenuBar::actionEvent(event);
    if (event->type() != QEvent::ActionAdded)
        return;
    if (QMenu *menu = event->action()->menu()) {
        menu->installEventFilter(this);
        // The bar's current item is cleared once the menu is hidden, not before.
        connect(menu, &QMenu::aboutToHide, this, &MenuBar::releaseFocusIfIdle,
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
    }
}

bool MenuBar::eventFilter(QObject *watched, QEvent *event)
{
    auto *menu = qobject_cast<QMenu *>(watched);
    if (menu != nullptr && menu->parentWidget() == this && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel)) {
        // Qt would close the menu and keep the bar; Esc leaves both, as on GTK desktops.
        leave();
        return true;
    }
    return QMenuBar::eventFilter(watched, event);
}

} // namespace toolkit
