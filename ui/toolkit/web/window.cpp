// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

// The program's windows (ui/toolkit/window.h), each shown by a FormWindow.

#include "ui/toolkit/window.h"

#include "form_window.h"

namespace toolkit {

Window::Window(std::string_view caption, TwipSize clientSize, std::span<const ControlRow> controls)
    : m_form(new FormWindow(caption, clientSize, controls))
{
    m_form->setProgramWindow(this);
}

void Window::releaseForm()
{
    // Released before its form window (a constructor that failed): the form
    // window goes with it, without taking it along a second time.
    if (m_form == nullptr)
        return;
    m_form->setProgramWindow(nullptr);
    delete m_form;
    m_form = nullptr;
}

TextBox *Window::textBox(std::string_view name) const
{
    return m_form->textBox(name);
}

PushButton *Window::button(std::string_view name) const
{
    return m_form->button(name);
}

Label *Window::label(std::string_view name) const
{
    return m_form->label(name);
}

void Window::present()
{
    m_form->present();
}

bool Window::isClosed() const
{
    return m_form == nullptr || m_form->isClosed();
}

Menu *Window::addMenu(std::string_view caption)
{
    return m_form->addMenu(caption);
}

MenuItem *Window::addMenuItem(Menu *menu, std::string_view caption, MenuAnswer answer, std::function<void()> command)
{
    return m_form->addMenuItem(menu, caption, answer, std::move(command));
}

MenuItem *Window::addMenuItem(std::string_view caption, MenuAnswer answer, std::function<void()> command)
{
    return m_form->addMenuItem(nullptr, caption, answer, std::move(command));
}

void Window::setFailureWords(FailureWords words)
{
    m_form->setFailureWords(std::move(words));
}

} // namespace toolkit
