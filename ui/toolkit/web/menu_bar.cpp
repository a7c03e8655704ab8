// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "menu_bar.h"

#include "form_window.h"

#include <algorithm>

#include <string>

namespace toolkit {
namespace {

using dom::val;

val menuButton(std::string_view caption)
{
    val button = dom::create("button", "menu-item");
    dom::setProperty(button, "type", "button");
    dom::setAttribute(button, "role", "menuitem");
    button.set("tabIndex", -1); // the bar is entered with F10, not Tab
    dom::setProperty(button, "textContent", caption);
    return button;
}

int menuCount = 0;

} // namespace

MenuBar::MenuBar(FormWindow *form, val element)
    : m_form(form)
    , m_element(std::move(element))
{
    dom::setAttribute(m_element, "role", "menubar");
    m_listeners.listen(m_element, "keydown", [this](const val &event) { onKey(event); });
    m_listeners.listen(m_element, "click", [this](const val &event) { onClick(event); });
    // A click on the bar starts from the control that had the focus, as F10 does.
    m_listeners.listen(m_element, "pointerdown", [this](const val &) { rememberFocus(); });
    m_listeners.listen(m_element, "focusout", [this](const val &event) {
        if (!contains(event["relatedTarget"]))
            closeMenu();
    });
}

Menu *MenuBar::addDropDownMenu(std::string_view caption)
{
    const std::string id = m_form->elementId("menu" + std::to_string(++menuCount));
    val slot = dom::create("div", "menu-slot");
    dom::setAttribute(slot, "role", "none");
    val opener = menuButton(caption);
    dom::setProperty(opener, "id", id + "-opener");
    dom::setAttribute(opener, "aria-haspopup", "menu");
    dom::setAttribute(opener, "aria-expanded", "false");
    dom::setAttribute(opener, "aria-controls", id);
    val list = dom::create("div", "menu");
    dom::setProperty(list, "id", id);
    dom::setAttribute(list, "role", "menu");
    dom::setAttribute(list, "aria-labelledby", id + "-opener");
    list.set("hidden", true);
    dom::append(slot, opener);
    dom::append(slot, list);
    dom::append(m_element, slot);
    m_menus.push_back(std::make_unique<Menu>(opener, list));
    m_bar.push_back({opener, m_menus.back().get()});
    return m_menus.back().get();
}

MenuItem *MenuBar::addItem(Menu *menu, std::string_view caption, MenuAnswer answer, std::function<void()> run)
{
    val button = menuButton(caption);
    m_items.push_back(std::make_unique<MenuItem>(button, answer, std::move(run)));
    MenuItem *item = m_items.back().get();
    if (menu != nullptr) {
        dom::append(menu->list, button);
        menu->items.push_back(item);
    } else {
        dom::append(m_element, button);
        m_bar.push_back({button, nullptr});
    }
    return item;
}

bool MenuBar::contains(const val &node) const
{
    return !node.isNull() && !node.isUndefined() && m_element.call<bool>("contains", node);
}

void MenuBar::rememberFocus()
{
    const val focused = dom::document()["activeElement"];
    if (!contains(focused) && m_form->ownsControl(focused))
        m_returnFocus = focused;
}

void MenuBar::toggleKeyboardMode()
{
    if (contains(dom::document()["activeElement"])) {
        leave();
        return;
    }
    rememberFocus();
    if (!m_bar.empty())
        m_bar.front().element.call<void>("focus");
}

int MenuBar::barIndexOf(const val &node) const
{
    for (std::size_t i = 0; i < m_bar.size(); ++i) {
        if (m_bar[i].element.strictlyEquals(node))
            return static_cast<int>(i);
    }
    return -1;
}

MenuItem *MenuBar::itemOf(const val &node) const
{
    for (const auto &item : m_items) {
        if (item->element.strictlyEquals(node))
            return item.get();
    }
    return nullptr;
}

void MenuBar::open(Menu *menu, bool atLast)
{
    if (m_open != menu)
        closeMenu();
    m_open = menu;
    menu->list.set("hidden", false);
    dom::setAttribute(menu->opener, "aria-expanded", "true");
    if (!menu->items.empty())
        (atLast ? menu->items.back() : menu->items.front())->element.call<void>("focus");
}

void MenuBar::closeMenu()
{
    if (m_open == nullptr)
        return;
    m_open->list.set("hidden", true);
    dom::setAttribute(m_open->opener, "aria-expanded", "false");
    m_open = nullptr;
}

void MenuBar::leave()
{
    closeMenu();
    const val control = std::exchange(m_returnFocus, val::undefined());
    m_form->restoreFocus(control);
}

void MenuBar::moveAlongBar(int step, bool openMenu)
{
    const val focused = dom::document()["activeElement"];
    int index = barIndexOf(focused);
    if (index < 0 && m_open != nullptr)
        index = barIndexOf(m_open->opener);
    if (index < 0 || m_bar.empty())
        return;
    const int count = static_cast<int>(m_bar.size());
    const Entry &next = m_bar[static_cast<std::size_t>((index + step + count) % count)];
    closeMenu();
    if (openMenu && next.menu != nullptr)
        open(next.menu, false);
    else
        next.element.call<void>("focus");
}

void MenuBar::choose(MenuItem *item)
{
    closeMenu();
    if (item->answer == MenuAnswer::InTheWindow) {
        leave();
        item->command();
        return;
    }
    // The message box takes the focus from the bar; the control has it back after.
    const val focused = dom::document()["activeElement"];
    if (!contains(focused) || focused["offsetParent"].isNull()) {
        for (const Entry &entry : m_bar) {
            if (entry.menu != nullptr
                && std::find(entry.menu->items.begin(), entry.menu->items.end(), item) != entry.menu->items.end())
                entry.element.call<void>("focus");
        }
    }
    item->command();
    if (!m_form->isClosed() && contains(dom::document()["activeElement"]))
        leave();
}

void MenuBar::onClick(const val &event)
{
    const val target = event["target"].call<val>("closest", dom::text("[role=menuitem]"));
    if (target.isNull())
        return;
    const int index = barIndexOf(target);
    if (index >= 0 && m_bar[static_cast<std::size_t>(index)].menu != nullptr) {
        Menu *menu = m_bar[static_cast<std::size_t>(index)].menu;
        if (m_open == menu) {
            closeMenu();
            target.call<void>("focus");
        } else {
            open(menu, false);
        }
        return;
    }
    if (MenuItem *item = itemOf(target))
        choose(item);
}

void MenuBar::onKey(const val &event)
{
    const auto key = event["key"].as<std::string>();
    const val target = event["target"];
    const int barIndex = barIndexOf(target);
    const bool inMenu = barIndex < 0 && m_open != nullptr;
    bool handled = true;
    if (key == "F10" || key == "Tab" || (key == "Escape" && !inMenu)) {
        leave();
    } else if (key == "Escape") {
        val opener = m_open->opener;
        closeMenu();
        opener.call<void>("focus");
    } else if (key == "ArrowRight" || key == "ArrowLeft") {
        moveAlongBar(key == "ArrowRight" ? 1 : -1, inMenu);
    } else if (!inMenu && (key == "ArrowDown" || key == "ArrowUp") && barIndex >= 0
               && m_bar[static_cast<std::size_t>(barIndex)].menu != nullptr) {
        open(m_bar[static_cast<std::size_t>(barIndex)].menu, key == "ArrowUp");
    } else if (!inMenu && (key == "Home" || key == "End") && !m_bar.empty()) {
        (key == "Home" ? m_bar.front() : m_bar.back()).element.call<void>("focus");
    } else if (inMenu && (key == "ArrowDown" || key == "ArrowUp" || key == "Home" || key == "End")) {
        const auto &items = m_open->items;
        const int count = static_cast<int>(items.size());
        int index = 0;
        for (int i = 0; i < count; ++i) {
            if (items[static_cast<std::size_t>(i)]->element.strictlyEquals(target))
                index = i;
        }
        if (key == "ArrowDown")
            index = (index + 1) % count;
        else if (key == "ArrowUp")
            index = (index + count - 1) % count;
        else
            index = key == "Home" ? 0 : count - 1;
        items[static_cast<std::size_t>(index)]->element.call<void>("focus");
    } else {
        handled = false; // Enter and Space click the focused item, as a button does
    }
    if (handled)
        event.call<void>("preventDefault");
}

} // namespace toolkit
