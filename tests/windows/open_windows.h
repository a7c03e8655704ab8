// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QList>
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
