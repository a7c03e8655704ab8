// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include "application_loop.h"
#include "window_pointer.h"

#include "ui/toolkit/show_window.h"
#include "ui/windows/parallel.h"
#include "ui/windows/perpend.h"
#include "ui/windows/select.h"

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QStringList>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <vector>

// The visible top-level windows of one class.
template<class Window>
QList<Window *> openWindows()
{
    QList<Window *> open;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *window = programWindowOf<Window>(widget);
        if (window != nullptr && widget->isVisible())
            open.append(window);
    }
    return open;
}

// Clicks a button and returns the one open window of the class, or null
// when there is not exactly one.
template<class Window>
Window *openedBy(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
    const QList<Window *> open = openWindows<Window>();
    return open.size() == 1 ? open.constFirst() : nullptr;
}

// A relation window test's start: the selection window, then the relation
// window its button opens, active, as a student opens it.
template<class Window>
void openFromSelect(WindowPointer<windows::Select> &select, WindowPointer<Window> &window,
                    toolkit::PushButton *const windows::Select::*button)
{
    select = toolkit::showWindow<windows::Select>();
    window = openedBy<Window>(select->*button);
    QVERIFY(!window.isNull());
    QVERIFY(QTest::qWaitForWindowActive(window.form()));
}

// A relation window test's end: every window closed, the tested one released.
template<class Window>
void closeAfterTest(const WindowPointer<Window> &window)
{
    closeEveryWindow();
    QVERIFY(window.isNull());
}

// The program's windows by their class's name: the tests' one map from a
// name to a window class, for the tests that run alike on every window or
// on every relation window. A new window is added here.
struct ProgramWindow
{
    const char *name;
    toolkit::FormWindow *(*show)();
    bool relation; // a relation window, with two lines and a verdict
};

template<class Window>
toolkit::FormWindow *showFormWindow()
{
    return toolkit::showWindow<Window>()->form();
}

inline const std::vector<ProgramWindow> &programWindows()
{
    static const std::vector<ProgramWindow> windows {
        {"Select", showFormWindow<windows::Select>, false},
        {"Parallel", showFormWindow<windows::Parallel>, true},
        {"Perpend", showFormWindow<windows::Perpend>, true},
    };
    return windows;
}

// The names of every window, or of the relation windows alone.
inline QStringList windowNames(bool relationOnly = false)
{
    QStringList names;
    for (const ProgramWindow &window : programWindows()) {
        if (window.relation || !relationOnly)
            names << QString::fromLatin1(window.name);
    }
    return names;
}

// Shows one of the program's windows, named by its class; null for a name
// that is none of them.
inline toolkit::FormWindow *showWindowNamed(const QString &name)
{
    for (const ProgramWindow &window : programWindows()) {
        if (name == QLatin1String(window.name))
            return window.show();
    }
    return nullptr;
}
