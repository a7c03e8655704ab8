// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/toolkit/qt/form_window.h"

#include <QPointer>
#include <QWidget>

// A program window as a test holds it: through the form window that shows
// it, and so null once that is gone, as a QPointer is.
template<class ProgramWindow>
class WindowPointer
{
public:
    WindowPointer() = default;
    // cppcheck-suppress noExplicitConstructor ; as a QPointer takes its object
    WindowPointer(ProgramWindow *window) // NOLINT(google-explicit-constructor)
        : m_form(window != nullptr ? window->form() : nullptr)
    {
    }

    [[nodiscard]] bool isNull() const { return data() == nullptr; }
    [[nodiscard]] ProgramWindow *data() const
    {
        return m_form.isNull() ? nullptr : dynamic_cast<ProgramWindow *>(m_form->programWindow());
    }
    ProgramWindow *operator->() const { return data(); }
    operator ProgramWindow *() const { return data(); } // NOLINT(google-explicit-constructor)

    // The widget that shows it.
    [[nodiscard]] toolkit::FormWindow *form() const { return m_form.data(); }

private:
    QPointer<toolkit::FormWindow> m_form;
};

// The program window a widget shows, if it shows one of that class.
template<class ProgramWindow>
ProgramWindow *programWindowOf(const QWidget *widget)
{
    const auto *form = qobject_cast<const toolkit::FormWindow *>(widget);
    return form != nullptr ? dynamic_cast<ProgramWindow *>(form->programWindow()) : nullptr;
}
