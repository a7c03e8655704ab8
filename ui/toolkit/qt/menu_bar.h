// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include "controls.h"

#include "ui/toolkit/controls.h"

#include <QMenuBar>
#include <QPointer>
#include <QSet>

#include <functional>

namespace toolkit {

// The menu bar of a form window, and the one owner of its keyboard mode.
//
// Alt alone enters and leaves it as Qt has it. F10, anywhere in the window,
// enters it as on GTK desktops: the bar takes the keyboard focus and its
// first menu opens. There Left and Right move along the bar, Enter runs the
// current item, and F10 or Esc leaves, from the bar or from an open menu.
// The current item is drawn highlighted while the bar holds the keyboard
// (MenuBarStyle, the bar's own style).
//
// Like Qt's own keyboard mode, the bar keeps the widget that had the focus
// when the mode began and gives the focus back when it ends, however it
// ends: F10 again, Esc, or an item chosen.
//
// The bar is the one owner of the focus around a chosen item's command
// (runChosen; an item, its command and how the command answers are added
// together by addItem), and it goes by how the command answers:
//  - in the window (Clear all): the focus is back on the control before
//    the command runs, so that a screen reader hears the control, then what
//    the command changed there and announced;
//  - in a message box (Help): the command runs with the focus still on the
//    bar, and the message box takes it straight from the bar, as from a GTK
//    program's menu, so that a screen reader hears the message box first
//    and nothing of the control underneath. The control is its window's
//    focus again at once, without taking the keyboard (handOverToBox), and
//    has it back, its value selected, when the message box closes. Should
//    the command show none, the focus is back on the control once it has
//    run.
// A chosen item is no longer the bar's current one while its command runs:
// not drawn highlighted, not reported to assistive technology as focused.
class MenuBar : public QMenuBar
{
    Q_OBJECT

public:
    // parent: the window whose F10 enters the bar.
    explicit MenuBar(QWidget *parent);

    // A drop-down menu at the end of the bar.
    Menu *addDropDownMenu(const QString &caption);
    // An item that runs command when chosen: in menu, a drop-down menu of
    // this bar, or with none, on the bar itself.
    MenuItem *addItem(Menu *menu, const QString &caption, MenuAnswer answer, std::function<void()> command);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void actionEvent(QActionEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    [[nodiscard]] QMenu *openMenu() const;
    void toggleFromKeyboard();
    void clearCurrentItem();
    void leave();
    void leaveIfIdle();
    void runChosen(MenuAnswer answer, const std::function<void()> &command);
    void handOverToBox();

    QPointer<QWidget> m_focusBefore;              // where the focus was when the bar took it
    bool m_commandRunning = false;                // a chosen item's command, run with the focus on the bar
    QSet<const QAction *> m_dropDownItemsForABox; // chosen from the keyboard by the bar itself (eventFilter)
};

} // namespace toolkit
