// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include "controls.h"
#include "dom.h"
#include "menu_bar.h"

#include "ui/toolkit/control_table.h"
#include "ui/toolkit/event_dispatch.h"
#include "ui/toolkit/window.h"

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

// A window of the page: a dialog region (not modal) with a title bar (the
// program's icon, the caption, a close box), a menu bar once it has a menu,
// and a client area of fixed size whose controls come from a design table.
//
// The table's twips map to CSS pixels at 15 to the pixel, times one uniform
// scale factor chosen so that every caption shows whole in the page's font,
// as measured by the browser. On a viewport narrower than the window, the
// controls flow into one column instead, in the window's focus order, each
// text box after its label. Enter in a text box presses the default button
// (a focused push button presses itself), Esc does nothing, and Tab and
// Shift+Tab follow the table's tab indices and wrap, within the window.
// The window is released once closed and the running handler has returned,
// and with it the program's window it shows (Window), if any.
class FormWindow
{
public:
    FormWindow(std::string_view caption, TwipSize clientSize, std::span<const ControlRow> controls);
    FormWindow(const FormWindow &) = delete;
    FormWindow &operator=(const FormWindow &) = delete;
    ~FormWindow();

    Menu *addMenu(std::string_view caption);
    MenuItem *addMenuItem(Menu *menu, std::string_view caption, MenuAnswer answer, std::function<void()> command);

    // Runs a command of this window through dispatch, with the window's failure words.
    void runCommand(const std::function<void()> &command);

    [[nodiscard]] TextBox *textBox(std::string_view name) const;
    [[nodiscard]] PushButton *button(std::string_view name) const;
    [[nodiscard]] Label *label(std::string_view name) const;

    [[nodiscard]] Window *programWindow() const { return m_program; }
    void setProgramWindow(Window *window) { m_program = window; }
    void setFailureWords(FailureWords words) { m_failureWords = std::move(words); }

    // In front and with the focus: the control that last had it, or at
    // first the lowest in the tab order (a text box's text selected).
    void present();
    void raise();
    // Closed now, released once the running handler has returned.
    void close();
    [[nodiscard]] bool isClosed() const { return m_closed; }

    // The focus back on a control of this window: element, when it is one
    // still shown, else the one that last had it.
    void restoreFocus(const dom::val &element);
    [[nodiscard]] bool ownsControl(const dom::val &element) const;
    // An id for an element of this window, unique in the page.
    [[nodiscard]] std::string elementId(std::string_view name) const;
    // One column on a viewport too narrow for the window.
    void followViewport();

    [[nodiscard]] double scaleFactor() const { return m_scale; }

private:
    dom::val createControl(const ControlRow &row);
    [[nodiscard]] std::vector<const ControlRow *> readingOrder() const;
    void placeControls();
    void onKey(const dom::val &event);
    void moveFocus(int step);
    void focusControl(const dom::val &element);

    Window *m_program = nullptr;
    std::span<const ControlRow> m_controls;
    TwipSize m_clientSize;
    int m_number;
    dom::val m_section;
    dom::val m_titleBar;
    dom::val m_barElement = dom::val::undefined();
    dom::val m_client;
    dom::val m_lastFocus = dom::val::undefined();
    std::vector<dom::val> m_tabOrder; // the focusable controls, by tab index
    std::map<std::string, dom::val, std::less<>> m_elements;
    std::map<std::string, std::unique_ptr<TextBox>, std::less<>> m_textBoxes;
    std::map<std::string, std::unique_ptr<PushButton>, std::less<>> m_buttons;
    std::map<std::string, std::unique_ptr<Label>, std::less<>> m_labels;
    PushButton *m_defaultButton = nullptr;
    std::unique_ptr<MenuBar> m_menuBar;
    FailureWords m_failureWords;
    double m_scale = 1.0;
    int m_widthPixels = 0;
    bool m_closed = false;
    dom::Listeners m_listeners;
};

} // namespace toolkit
