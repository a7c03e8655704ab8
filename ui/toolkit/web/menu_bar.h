// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include "controls.h"
#include "dom.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace toolkit {

class FormWindow;

// A window's menu bar, as a menubar of the page's own elements: drop-down
// menus and items on the bar, each item a button. Its items take no part in
// the window's Tab order; F10 (or Alt+M, for a browser that keeps F10 to
// itself) enters it, its first item focused, and leaves it again. Inside,
// Left and Right move along the bar, Down, Enter and Space open a menu (Up
// opens it at its last item), Up and Down move in it, Enter and Space choose,
// and Esc closes the menu, then leaves the bar. The bar keeps the control
// that had the focus when it was entered and gives the focus back when the
// bar is left, whether by F10, Esc, Tab or an item chosen: a command that
// answers in the window runs with the focus back on that control, one that
// answers in a message box runs with the focus still on the bar, and the box
// takes it from there.
class MenuBar
{
public:
    MenuBar(FormWindow *form, dom::val element);

    Menu *addDropDownMenu(std::string_view caption);
    // run runs the command through the window's dispatch.
    MenuItem *addItem(Menu *menu, std::string_view caption, MenuAnswer answer, std::function<void()> run);

    // F10: into the bar, or out of it when it has the focus.
    void toggleKeyboardMode();
    [[nodiscard]] bool contains(const dom::val &node) const;

private:
    struct Entry // an item on the bar: a drop-down menu's opener, or an item that runs at once
    {
        dom::val element;
        Menu *menu = nullptr;
    };

    void onKey(const dom::val &event);
    void onClick(const dom::val &event);
    void rememberFocus();
    void open(Menu *menu, bool atLast);
    void closeMenu();
    void leave();
    void moveAlongBar(int step, bool openMenu);
    void choose(MenuItem *item);
    [[nodiscard]] int barIndexOf(const dom::val &node) const;
    [[nodiscard]] MenuItem *itemOf(const dom::val &node) const;

    FormWindow *m_form;
    dom::val m_element;
    std::vector<Entry> m_bar;
    std::vector<std::unique_ptr<Menu>> m_menus;
    std::vector<std::unique_ptr<MenuItem>> m_items;
    Menu *m_open = nullptr;
    dom::val m_returnFocus = dom::val::undefined();
    dom::Listeners m_listeners;
};

} // namespace toolkit
