// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include "controls.h"
#include "event_dispatch.h"
#include "menu_bar.h"

#include "ui/toolkit/control_table.h"
#include "ui/toolkit/window.h"

#include <QMainWindow>

#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace toolkit {

// A fixed-size top-level window whose controls come from a design table.
//
// The table's twips map to pixels at 15 to the pixel, times one uniform scale
// factor chosen so that every caption shows whole in the current font. When
// that font changes (the desktop's text size), the window is laid out anew
// and grows or shrinks with it; it never grows past the screen it is on: at
// a text size whose window would not fit, the window's own font stops at the
// largest size that fits, so that no caption and no control is cut. Enter
// presses the default button from any text box (and a focused push button
// from itself), Esc does nothing, and Tab follows the table's tab indices.
// The default button shows as such whenever no push button has the focus.
// Alt or F10 enters the menu bar (see MenuBar). A modal message box keeps its
// window open: a close request from the desktop is refused while it is up.
// The window, frame included, fits the screen's free area (workArea); the
// frame is estimated until the desktop says how large it is, and the window
// is laid out again for the real one, and again whenever the screen or its
// free area changes. A window that grew past the screen's edge is moved back
// inside where the platform lets a program place its windows (not Wayland).
// The window is deleted once closed and the running handler has returned,
// and with it the program's window it shows (Window), if any.
class FormWindow : public QMainWindow
{
    Q_OBJECT

public:
    FormWindow(const QString &caption, TwipSize clientSize, std::span<const ControlRow> controls,
               QWidget *parent = nullptr);
    ~FormWindow() override;

    // The menu bar: drop-down menus and items, left to right. An item runs
    // its command through dispatch; where the keyboard focus goes around it
    // is the bar's to say, by how the command answers (MenuBar). menu is a
    // drop-down menu of the bar, or none for an item on the bar itself.
    Menu *addMenu(const QString &caption);
    MenuItem *addMenuItem(Menu *menu, const QString &caption, MenuAnswer answer, std::function<void()> command);
    MenuItem *addMenuItem(const QString &caption, MenuAnswer answer, std::function<void()> command);

    // Runs a command of this window through dispatch, with the window's failure words.
    void runCommand(const std::function<void()> &command);

    // The controls named in the table; a name not in it is a programming error.
    [[nodiscard]] TextBox *textBox(std::string_view name) const;
    [[nodiscard]] PushButton *button(std::string_view name) const;
    [[nodiscard]] Label *label(std::string_view name) const;

    // The program's window this one shows, which it owns; or none.
    [[nodiscard]] Window *programWindow() const { return m_program; }
    void setProgramWindow(Window *window) { m_program = window; }

    [[nodiscard]] double scaleFactor() const { return m_scale; }
    [[nodiscard]] bool isClosed() const { return m_closed; }

    // How this window's commands report the failures they may meet.
    void setFailureWords(FailureWords words) { m_failureWords = std::move(words); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    MenuBar *formMenuBar();
    void markDefaultButton();
    QWidget *createControl(const ControlRow &row);
    [[nodiscard]] QWidget *control(std::string_view name) const;
    template<class Control>
    [[nodiscard]] Control *typedControl(std::string_view name, const char *kind) const;
    void placeControls();
    void placeControlsLater();
    void keepOnScreenLater();
    void followScreen();
    [[nodiscard]] double captionScale() const;
    [[nodiscard]] double fittingScale() const;
    void chainTabOrder(std::span<const ControlRow> controls, const std::vector<QWidget *> &widgets);

    Window *m_program = nullptr;
    std::span<const ControlRow> m_controls;
    TwipSize m_clientSize;
    QWidget *m_client = nullptr;
    MenuBar *m_menuBar = nullptr;
    PushButton *m_defaultButton = nullptr;
    FailureWords m_failureWords;
    QMetaObject::Connection m_focusTracking;
    QMetaObject::Connection m_screenTracking;
    const QWindow *m_followedWindow = nullptr;
    QMargins m_frameUsed;
    double m_scale = 1.0;
    bool m_closed = false;
    bool m_placing = false;
    bool m_placingQueued = false;
    bool m_fontShrunk = false;
};

} // namespace toolkit
