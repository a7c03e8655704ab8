// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include "control_table.h"
#include "controls.h"
#include "event_dispatch.h"

#include <functional>
#include <span>
#include <string_view>

namespace toolkit {

class FormWindow; // the binding's window that shows a Window
class WindowSlot;

// A top-level window of the program: fixed in size, its controls laid out
// from its design table, with a title bar that has the caption and a close
// box, and a menu bar once it has a menu. A window class of the program
// derives from it, takes its controls by name in its constructor and gives
// its buttons and menu items their commands.
//
// A window is shown by its binding's form window (form()), which owns it:
// once closed, it is released with it when the running handler has
// returned. Its member functions are the binding's to define.
class Window
{
public:
    Window(const Window &) = delete;
    Window &operator=(const Window &) = delete;
    virtual ~Window()
    {
        unlinkSlot();
        releaseForm();
    }

    // The controls named in the design table; a name not in it is a programming error.
    [[nodiscard]] TextBox *textBox(std::string_view name) const;
    [[nodiscard]] PushButton *button(std::string_view name) const;
    [[nodiscard]] Label *label(std::string_view name) const;

    // Shows the window, first bringing it back if it is minimised, raised
    // and with the keyboard focus.
    void present();

    // Closed, and so about to be released.
    [[nodiscard]] bool isClosed() const;

    // The binding's window that shows this one.
    [[nodiscard]] FormWindow *form() const { return m_form; }

protected:
    Window(std::string_view caption, TwipSize clientSize, std::span<const ControlRow> controls);

    // The menu bar: drop-down menus and items, left to right. menu is a
    // drop-down menu of the bar, or none for an item on the bar itself. An
    // item runs its command through the dispatch; where the keyboard focus
    // goes around it is the binding's to say, by how the command answers.
    Menu *addMenu(std::string_view caption);
    MenuItem *addMenuItem(Menu *menu, std::string_view caption, MenuAnswer answer, std::function<void()> command);
    MenuItem *addMenuItem(std::string_view caption, MenuAnswer answer, std::function<void()> command);

    // How this window's commands report the failures they may meet.
    void setFailureWords(FailureWords words);

private:
    friend class FormWindow;
    friend class WindowSlot;

    void releaseForm(); // the binding's: its form window goes too, unless it went first
    void unlinkSlot();

    FormWindow *m_form = nullptr;
    WindowSlot *m_slot = nullptr;
};

// Where the one window of a class is kept (showWindow): empty once that
// window is closed or gone.
class WindowSlot
{
public:
    WindowSlot() = default;
    WindowSlot(const WindowSlot &) = delete;
    WindowSlot &operator=(const WindowSlot &) = delete;
    ~WindowSlot()
    {
        if (m_window != nullptr)
            m_window->m_slot = nullptr;
    }

    [[nodiscard]] Window *window() const
    {
        // A closed window may linger until it is released: it is gone.
        return m_window != nullptr && !m_window->isClosed() ? m_window : nullptr;
    }

    void hold(Window *window)
    {
        if (m_window != nullptr)
            m_window->m_slot = nullptr;
        m_window = window;
        m_window->m_slot = this;
    }

private:
    friend class Window;
    Window *m_window = nullptr;
};

inline void Window::unlinkSlot()
{
    if (m_slot != nullptr)
        m_slot->m_window = nullptr;
    m_slot = nullptr;
}

} // namespace toolkit
