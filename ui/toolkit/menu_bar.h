// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QMenuBar>

namespace toolkit {

// The menu bar of a form window, reached from the keyboard.
//
// Alt alone enters and leaves it as Qt has it. F10 enters it as on GTK
// desktops: the bar takes the keyboard focus and its first menu opens. There
// Left and Right move along the bar, Enter runs the current item and Esc
// leaves, from the bar or from an open menu. Whenever the bar ends up with
// the focus but no current item, it gives the focus up (focusReleased), for
// the window to hand back to its controls: Qt does that only for Alt.
class MenuBar : public QMenuBar
{
    Q_OBJECT

public:
    explicit MenuBar(QWidget *parent = nullptr);

    // F10: enters the bar, or leaves it when it holds the keyboard.
    void toggleFromKeyboard();

Q_SIGNALS:
    void focusReleased();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void actionEvent(QActionEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    [[nodiscard]] QMenu *openMenu() const;
    void leave();
    void releaseFocusIfIdle();
};

} // namespace toolkit
