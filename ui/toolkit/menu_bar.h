// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QMenuBar>
#include <QPointer>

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
// ends: F10 again, Esc, or an item chosen, before that item's command runs,
// so that a box the command shows hands the focus back there too. Items and
// their commands are added together (addItem) for that order to hold. A
// chosen item is no longer the bar's current one while its command runs:
// not drawn highlighted, not reported to assistive technology as focused.
class MenuBar : public QMenuBar
{
    Q_OBJECT

public:
    // parent: the window whose F10 enters the bar.
    explicit MenuBar(QWidget *parent);

    // An item that runs command when chosen: in menu, a drop-down menu of
    // this bar, or with none, on the bar itself.
    QAction *addItem(QMenu *menu, const QString &caption, std::function<void()> command);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void actionEvent(QActionEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    [[nodiscard]] QMenu *openMenu() const;
    void toggleFromKeyboard();
    void leave();
    void leaveIfIdle();

    QPointer<QWidget> m_focusBefore; // where the focus was when the bar took it
};

} // namespace toolkit
