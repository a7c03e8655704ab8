// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "menu_bar.h"

#include "menu_bar_style.h"

#include <QActionEvent>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QStyle>

namespace toolkit {

MenuBar::MenuBar(QWidget *parent)
    : QMenuBar(nullptr)
{
    // With a global menu on the session bus (KDE's, Unity's, a panel's),
    // Qt would hand the bar over to it and take it out of the window: it
    // hands over drop-down menus only, never the items on the bar itself,
    // and the keyboard mode and what assistive technology is told of the
    // bar would go with it. The bar is made with no parent, so that Qt does
    // not hand it over (and create the window for it) before it is kept.
    setNativeMenuBar(false);
    setParent(parent);
    show(); // Qt hid it as it would a bar handed over; shown with its window

    auto *style = new MenuBarStyle; // over a style of the application's kind
    style->setParent(this);
    setStyle(style);

    // F10 from anywhere in the window while it is active; with a menu open,
    // the menu hands the key on to the bar (keyPressEvent).
    auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), parent, this, &MenuBar::toggleFromKeyboard);
    f10->setContext(Qt::WindowShortcut);

    // However the bar takes the focus (Alt, F10), it remembers from where.
    // While a chosen item's command runs, the focus may go straight from the
    // bar to a message box the command shows (handOverToBox).
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        if (old == nullptr || now == nullptr)
            return; // the application's focus came or went, not the bar's
        if (now == this && old->window() == window())
            m_focusBefore = old;
        else if (old == this && m_commandRunning && now->window() != window())
            handOverToBox();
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

void MenuBar::clearCurrentItem()
{
    if (QMenu *menu = openMenu())
        menu->hide(); // which also clears the bar's current item
    else if (activeAction() != nullptr)
        setActiveAction(nullptr);
}

void MenuBar::leave()
{
    clearCurrentItem();
    if (hasFocus() && !m_focusBefore.isNull())
        m_focusBefore->setFocus(Qt::MenuBarFocusReason);
}

void MenuBar::runChosen(MenuAnswer answer, const std::function<void()> &command)
{
    // Chosen with the mouse, the bar never had the focus: it stays on its control.
    if (answer == MenuAnswer::InTheWindow || !hasFocus()) {
        leave();
        command();
        return;
    }
    clearCurrentItem();
    {
        const QScopedValueRollback running(m_commandRunning, true);
        command();
    }
    leave(); // no message box took the focus
}

void MenuBar::handOverToBox()
{
    // The message box has the focus and its window is the active one: the
    // control the bar came from becomes its own window's focus again without
    // taking the keyboard, so that nothing is reported of it now, and it has
    // the focus back, its value selected as it was, when the message box
    // closes and the window is active again.
    if (!m_focusBefore.isNull() && m_focusBefore->isVisible() && !m_focusBefore->isActiveWindow())
        m_focusBefore->setFocus(Qt::MenuBarFocusReason);
}

void MenuBar::leaveIfIdle()
{
    // A drop-down item chosen hides its menu before its command runs, so the
    // queued call for that comes while the command runs: a message box it
    // shows is to take the focus from the bar, and runChosen gives it back
    // if none does.
    if (hasFocus() && activeAction() == nullptr && !m_commandRunning)
        leave();
}

Menu *MenuBar::addDropDownMenu(const QString &caption)
{
    auto *menu = new Menu(caption, this);
    addMenu(menu);
    return menu;
}

MenuItem *MenuBar::addItem(Menu *menu, const QString &caption, MenuAnswer answer, std::function<void()> command)
{
    QWidget *holder = menu != nullptr ? static_cast<QWidget *>(menu) : this;
    auto *item = new MenuItem(caption, holder);
    holder->addAction(item);
    if (menu != nullptr && answer == MenuAnswer::InAMessageBox)
        m_dropDownItemsForABox.insert(item);
    connect(item, &QAction::triggered, this,
            [this, answer, command = std::move(command)] { runChosen(answer, command); });
    return item;
}

void MenuBar::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier) {
        toggleFromKeyboard(); // handed on by an open menu, or the bar's own
        return;
    }
    QMenuBar::keyPressEvent(event); // Esc leaves Qt's keyboard mode but keeps the focus here
    leaveIfIdle();
}

void MenuBar::actionEvent(QActionEvent *event)
{
    QMenuBar::actionEvent(event);
    if (event->type() != QEvent::ActionAdded)
        return;
    if (QMenu *menu = event->action()->menu()) {
        menu->installEventFilter(this); // for Esc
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
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel)) {
        // Qt would close the menu and keep the bar; Esc leaves both, as on GTK desktops.
        leave();
        return true;
    }
    if (event->type() == QEvent::KeyPress && hasFocus()) {
        // Chosen by Qt, a drop-down item would end Qt's own keyboard mode (Alt)
        // before its command runs, and that gives the focus back to the
        // control first. An item that answers in a message box is chosen
        // here instead, its menu hidden (which ends nothing more), so that
        // the message box takes the focus from the bar as a bar item's does.
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool activates = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter
            || key->key() == Qt::Key_Select
            || (key->key() == Qt::Key_Space
                && menu->style()->styleHint(QStyle::SH_Menu_SpaceActivatesItem, nullptr, menu) != 0);
        QAction *chosen = menu->activeAction();
        if (activates && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && chosen != nullptr
            && chosen->isEnabled() && m_dropDownItemsForABox.contains(chosen)) {
            menu->hide();
            chosen->trigger();
            return true;
        }
    }
    return QMenuBar::eventFilter(watched, event);
}

} // namespace toolkit
