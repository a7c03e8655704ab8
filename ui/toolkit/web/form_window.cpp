// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "form_window.h"

#include "event_dispatch.h"
#include "page.h"
#include "program_icon_svg.h"
#include "text_box.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

namespace toolkit {
namespace {

using dom::val;

constexpr double TwipsPerPixel = 15.0;

bool takesFocus(ControlKind kind)
{
    return kind == ControlKind::TextBox || kind == ControlKind::PushButton || kind == ControlKind::DefaultButton;
}

bool isLabel(ControlKind kind)
{
    return kind == ControlKind::Label;
}

std::string pixels(double value)
{
    return std::to_string(std::lround(value)) + "px";
}

// A box's size is rounded up: rounded down, it could clip by a fraction of
// a pixel the caption the scale was measured to fit.
std::string roomyPixels(double value)
{
    return std::to_string(static_cast<long>(std::ceil(value - 1e-9))) + "px";
}

int windowCount = 0;

// The controls that take the focus, by rising tab index.
std::vector<const ControlRow *> focusOrder(std::span<const ControlRow> controls)
{
    std::vector<const ControlRow *> focusable;
    for (const ControlRow &row : controls) {
        if (takesFocus(row.kind))
            focusable.push_back(&row);
    }
    std::stable_sort(focusable.begin(), focusable.end(),
                     [](const ControlRow *a, const ControlRow *b) { return a->tabIndex < b->tabIndex; });
    return focusable;
}

} // namespace

FormWindow::FormWindow(std::string_view caption, TwipSize clientSize, std::span<const ControlRow> controls)
    : m_controls(controls)
    , m_clientSize(clientSize)
    , m_number(++windowCount)
    , m_section(dom::create("section", "form-window"))
    , m_titleBar(dom::create("div", "title-bar"))
    , m_client(dom::create("div", "client-area"))
{
    const std::string titleId = elementId("title");
    dom::setAttribute(m_section, "role", "dialog");
    dom::setAttribute(m_section, "aria-modal", "false");
    dom::setAttribute(m_section, "aria-labelledby", titleId);

    val icon = dom::create("span", "window-icon");
    dom::setMarkup(icon, icons::Program);
    dom::setAttribute(icon, "aria-hidden", "true");
    val title = dom::create("h2", "window-caption");
    dom::setProperty(title, "id", titleId);
    dom::setProperty(title, "textContent", caption);
    val closeBox = dom::create("button", "close-box");
    dom::setProperty(closeBox, "type", "button");
    closeBox.set("tabIndex", -1); // as on the desktop: the window's own Close is in its Tab order
    dom::setAttribute(closeBox, "aria-label", "Close");
    dom::setProperty(closeBox, "title", "Close");
    dom::setMarkup(closeBox,
                   R"(<svg viewBox="0 0 16 16" width="16" height="16" aria-hidden="true">)"
                   R"(<path d="M3.5 3.5l9 9M12.5 3.5l-9 9" stroke="currentColor" )"
                   R"(stroke-width="2" stroke-linecap="round"/></svg>)");
    dom::append(m_titleBar, icon);
    dom::append(m_titleBar, title);
    dom::append(m_titleBar, closeBox);
    dom::append(m_section, m_titleBar);
    dom::append(m_section, m_client);

    for (const ControlRow *row : readingOrder())
        m_elements.emplace(std::string(row->name), createControl(*row));
    for (const ControlRow &row : controls) {
        if (!row.buddy.empty())
            dom::setAttribute(m_elements.at(std::string(row.name)), "for", elementId(row.buddy));
    }
    const std::vector<const ControlRow *> tabOrder = focusOrder(controls);
    std::transform(tabOrder.begin(), tabOrder.end(), std::back_inserter(m_tabOrder),
                   [this](const ControlRow *row) { return m_elements.at(std::string(row->name)); });

    m_listeners.listen(closeBox, "click", [this](const val &) { close(); });
    m_listeners.listen(m_section, "keydown", [this](const val &event) { onKey(event); });
    m_listeners.listen(m_section, "pointerdown", [this](const val &) { raise(); });
    // A click on a window's face or title, as on a desktop, leaves the focus
    // on its control (the keys go on working), and brings it to a window
    // that did not have it.
    m_listeners.listen(m_section, "mousedown", [this](const val &event) {
        if (!event["target"].call<val>("closest", dom::text("button, input")).isNull())
            return;
        event.call<void>("preventDefault");
        if (!m_section.call<bool>("contains", dom::document()["activeElement"]))
            restoreFocus(val::undefined());
    });
    m_listeners.listen(m_section, "focusin", [this](const val &event) {
        raise();
        if (ownsControl(event["target"]))
            m_lastFocus = event["target"];
    });

    dom::append(page::desktop(), m_section);
    placeControls();
    page::opened(this, m_section);
}

FormWindow::~FormWindow()
{
    if (!m_closed)
        m_section.call<void>("remove");
    if (m_program != nullptr) {
        m_program->m_form = nullptr; // it goes first: it is not to take this window with it
        delete std::exchange(m_program, nullptr);
    }
}

std::string FormWindow::elementId(std::string_view name) const
{
    return "w" + std::to_string(m_number) + "-" + std::string(name);
}

std::vector<const ControlRow *> FormWindow::readingOrder() const
{
    // The page's order is the focus order, each label just before what it
    // names, so that a screen reader's reading and the one-column flow of a
    // narrow viewport follow the keys. A label that names nothing (a
    // heading) comes before the first control, in focus order, of the row
    // nearest below it.
    const std::vector<const ControlRow *> focusable = focusOrder(m_controls);
    const auto headedControl = [&](const ControlRow &heading) -> const ControlRow * {
        const ControlRow *best = nullptr;
        for (const ControlRow *row : focusable) { // by tab index: the first of a row wins
            if (row->top > heading.top && (best == nullptr || row->top < best->top))
                best = row; // cppcheck-suppress useStlAlgorithm ; the first of the nearest row, not any
        }
        return best;
    };
    std::vector<const ControlRow *> order;
    std::vector<bool> placed(m_controls.size(), false);
    const auto place = [&](const ControlRow &row) {
        const auto index = static_cast<std::size_t>(&row - m_controls.data());
        if (!placed[index]) {
            placed[index] = true;
            order.push_back(&row);
        }
    };
    for (const ControlRow *control : focusable) {
        for (const ControlRow &row : m_controls) {
            if (isLabel(row.kind) && row.buddy.empty() && headedControl(row) == control)
                place(row);
        }
        for (const ControlRow &row : m_controls) {
            if (isLabel(row.kind) && row.buddy == control->name)
                place(row);
        }
        place(*control);
    }
    for (const ControlRow &row : m_controls)
        place(row); // hidden boxes, and labels of nothing below them
    return order;
}

val FormWindow::createControl(const ControlRow &row)
{
    const std::string name(row.name);
    val element = val::undefined();
    switch (row.kind) {
    case ControlKind::Label: {
        element = dom::create(row.buddy.empty() ? "span" : "label", "control label");
        if (row.spokenName.empty()) {
            dom::setProperty(element, "textContent", row.caption);
        } else {
            // Seen as written, heard by its spoken name ("line 1", not "line eye").
            val seen = dom::create("span");
            dom::setProperty(seen, "textContent", row.caption);
            dom::setAttribute(seen, "aria-hidden", "true");
            val heard = dom::create("span", "visually-hidden");
            dom::setProperty(heard, "textContent", row.spokenName);
            dom::append(element, seen);
            dom::append(element, heard);
        }
        m_labels.emplace(name, std::make_unique<Label>(element));
        break;
    }
    case ControlKind::TextBox:
    case ControlKind::HiddenTextBox: {
        element = dom::create("input", "control text-box");
        dom::setProperty(element, "type", "text");
        dom::setAttribute(element, "autocomplete", "off");
        dom::setAttribute(element, "spellcheck", "false");
        if (row.maxLength != NoLimit)
            element.set("maxLength", row.maxLength);
        if (row.kind == ControlKind::HiddenTextBox) {
            element.set("hidden", true); // neither shown nor focused, nor heard
            element.set("tabIndex", -1);
        }
        if (!row.spokenName.empty())
            dom::setAttribute(element, "aria-label", row.spokenName);
        auto box = std::make_unique<TextBox>(element);
        setBoxText(box.get(), row.caption);
        m_textBoxes.emplace(name, std::move(box));
        break;
    }
    case ControlKind::PushButton:
    case ControlKind::DefaultButton: {
        const bool isDefault = row.kind == ControlKind::DefaultButton;
        element = dom::create("button", isDefault ? "control push-button default" : "control push-button");
        dom::setProperty(element, "type", "button");
        dom::setProperty(element, "textContent", row.caption);
        if (!row.spokenName.empty())
            dom::setAttribute(element, "aria-label", row.spokenName);
        auto owned = std::make_unique<PushButton>(element, this);
        PushButton *pushButton = owned.get();
        if (isDefault)
            m_defaultButton = pushButton;
        m_listeners.listen(element, "click", [this, pushButton](const val &) {
            if (!m_closed && pushButton->command)
                runCommand(pushButton->command);
        });
        m_buttons.emplace(name, std::move(owned));
        break;
    }
    }
    dom::setProperty(element, "id", elementId(row.name));
    dom::append(m_client, element);
    return element;
}

void FormWindow::placeControls()
{
    // Each caption as wide and as tall as the page's font makes it, on one
    // line; one factor for the whole window keeps the design's proportions.
    const bool reflowed = dom::hasClass(m_section, "reflowed");
    dom::setClass(m_section, "reflowed", false);
    dom::setClass(m_section, "measuring", true);
    double scale = 1.0;
    for (const ControlRow &row : m_controls) {
        if (row.kind == ControlKind::Label || row.kind == ControlKind::PushButton
            || row.kind == ControlKind::DefaultButton) {
            const dom::Size box = dom::measure(m_elements.at(std::string(row.name)));
            scale = std::max({scale, box.width * TwipsPerPixel / row.width, box.height * TwipsPerPixel / row.height});
        }
    }
    dom::setClass(m_section, "measuring", false);
    // Pixels are whole: round the factor up so rounding never clips a caption.
    m_scale = std::ceil(scale * 100.0) / 100.0;

    for (const ControlRow &row : m_controls) {
        const val &element = m_elements.at(std::string(row.name));
        dom::setStyle(element, "left", pixels(row.left * m_scale / TwipsPerPixel));
        dom::setStyle(element, "top", pixels(row.top * m_scale / TwipsPerPixel));
        dom::setStyle(element, "width", roomyPixels(row.width * m_scale / TwipsPerPixel));
        dom::setStyle(element, "height", roomyPixels(row.height * m_scale / TwipsPerPixel));
    }
    m_widthPixels = static_cast<int>(std::lround(m_clientSize.width * m_scale / TwipsPerPixel));
    dom::setStyle(m_client, "width", std::to_string(m_widthPixels) + "px");
    dom::setStyle(m_client, "height", pixels(m_clientSize.height * m_scale / TwipsPerPixel));
    if (reflowed)
        dom::setClass(m_section, "reflowed", true);
    followViewport();
}

void FormWindow::followViewport()
{
    // The window with its border against the room the page has.
    const auto room = dom::document()["documentElement"]["clientWidth"].as<double>();
    const double border = 2 * 3;
    dom::setClass(m_section, "reflowed", room < m_widthPixels + border);
}

Menu *FormWindow::addMenu(std::string_view caption)
{
    if (!m_menuBar) {
        m_barElement = dom::create("div", "menu-bar");
        dom::setAttribute(m_barElement, "aria-label", "Menu bar");
        m_section.call<void>("insertBefore", m_barElement, m_client);
        m_menuBar = std::make_unique<MenuBar>(this, m_barElement);
    }
    return m_menuBar->addDropDownMenu(caption);
}

MenuItem *FormWindow::addMenuItem(Menu *menu, std::string_view caption, MenuAnswer answer,
                                  std::function<void()> command)
{
    if (!m_menuBar)
        addMenu({}); // never: the windows add their drop-down menu first
    return m_menuBar->addItem(menu, caption, answer, [this, command = std::move(command)] { runCommand(command); });
}

void FormWindow::runCommand(const std::function<void()> &command)
{
    dispatch(this, command, m_failureWords);
}

TextBox *FormWindow::textBox(std::string_view name) const
{
    const auto found = m_textBoxes.find(name);
    if (found == m_textBoxes.end())
        throw std::logic_error("no text box " + std::string(name));
    return found->second.get();
}

PushButton *FormWindow::button(std::string_view name) const
{
    const auto found = m_buttons.find(name);
    if (found == m_buttons.end())
        throw std::logic_error("no button " + std::string(name));
    return found->second.get();
}

Label *FormWindow::label(std::string_view name) const
{
    const auto found = m_labels.find(name);
    if (found == m_labels.end())
        throw std::logic_error("no label " + std::string(name));
    return found->second.get();
}

void FormWindow::raise()
{
    dom::setStyle(m_section, "zIndex", std::to_string(page::frontLevel()));
}

void FormWindow::present()
{
    if (m_closed)
        return;
    raise();
    restoreFocus(val::undefined());
}

void FormWindow::focusControl(const val &element)
{
    element.call<void>("focus");
    if (element["tagName"].as<std::string>() == "INPUT")
        selectAll(element);
}

void FormWindow::restoreFocus(const val &element)
{
    if (m_closed)
        return;
    if (ownsControl(element) && element["isConnected"].as<bool>()) {
        element.call<void>("focus");
        return;
    }
    if (ownsControl(m_lastFocus)) {
        m_lastFocus.call<void>("focus");
        return;
    }
    if (!m_tabOrder.empty())
        focusControl(m_tabOrder.front());
}

bool FormWindow::ownsControl(const val &element) const
{
    if (element.isUndefined() || element.isNull())
        return false;
    return std::any_of(m_tabOrder.begin(), m_tabOrder.end(),
                       [&](const val &control) { return control.strictlyEquals(element); });
}

void FormWindow::moveFocus(int step)
{
    if (m_tabOrder.empty())
        return;
    const val focused = dom::document()["activeElement"];
    const int count = static_cast<int>(m_tabOrder.size());
    int index = -1;
    for (int i = 0; i < count; ++i) {
        if (m_tabOrder[static_cast<std::size_t>(i)].strictlyEquals(focused))
            index = i;
    }
    const int next = index < 0 ? (step > 0 ? 0 : count - 1) : (index + step + count) % count;
    focusControl(m_tabOrder[static_cast<std::size_t>(next)]);
}

void FormWindow::onKey(const val &event)
{
    const auto key = event["key"].as<std::string>();
    const bool alt = event["altKey"].as<bool>();
    const bool ctrl = event["ctrlKey"].as<bool>();
    const bool meta = event["metaKey"].as<bool>();
    // A page has no window manager's key between windows: F6 and Shift+F6,
    // as between a desktop program's panes, even from within the menu bar.
    if (key == "F6" && !alt && !ctrl && !meta) {
        event.call<void>("preventDefault");
        page::cycle(this, event["shiftKey"].as<bool>() ? -1 : 1);
        return;
    }
    // F10, as on the desktop, where the browser lets the page have it; Alt+M where it does not.
    if (m_menuBar && !ctrl && !meta
        && ((key == "F10" && !alt && !event["shiftKey"].as<bool>()) || (alt && (key == "m" || key == "M")))) {
        event.call<void>("preventDefault");
        m_menuBar->toggleKeyboardMode();
        return;
    }
    if (m_menuBar && m_menuBar->contains(event["target"]))
        return; // the bar's own keys
    if (key == "Tab" && !alt && !ctrl && !meta) {
        event.call<void>("preventDefault");
        moveFocus(event["shiftKey"].as<bool>() ? -1 : 1);
        return;
    }
    if (key == "Enter" && !alt && !ctrl && !meta && m_defaultButton != nullptr
        && event["target"]["tagName"].as<std::string>() == "INPUT") {
        // Before the command: the key is not to reach what the command puts
        // in front (a message box's OK).
        event.call<void>("preventDefault");
        if (m_defaultButton->command)
            runCommand(m_defaultButton->command);
    }
}

void FormWindow::close()
{
    if (m_closed)
        return;
    m_closed = true;
    m_section.call<void>("remove");
    page::closed(this);
    dom::afterHandler([this] { delete this; });
}

} // namespace toolkit
