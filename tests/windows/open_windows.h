// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include "application_loop.h"

#include "ui/toolkit/show_window.h"
#include "ui/windows/parallel.h"
#include "ui/windows/perpend.h"
#include "ui/windows/select.h"

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWidget>

// The visible top-level windows of one class.
template<class Window>
QList<Window *> openWindows()
{
    QList<Window *> open;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *window = qobject_cast<Window *>(widget);
        if (window != nullptr && window->isVisible())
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
void openFromSelect(QPointer<windows::Select> &select, QPointer<Window> &window,
                    QPushButton *const windows::Select::*button)
{
    select = toolkit::showWindow<windows::Select>();
    window = openedBy<Window>(select->*button);
    QVERIFY(window != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// A relation window test's end: every window closed, the tested one released.
template<class Window>
void closeAfterTest(const QPointer<Window> &window)
{
    closeEveryWindow();
    QVERIFY(window.isNull());
}

// Shows one of the program's windows, named by its class.
inline toolkit::FormWindow *showWindowNamed(const QString &name)
{
    if (name == QLatin1String("Parallel"))
        return toolkit::showWindow<windows::Parallel>();
    if (name == QLatin1String("Perpend"))
        return toolkit::showWindow<windows::Perpend>();
    return toolkit::showWindow<windows::Select>();
}
