#pragma once

#include <QApplication>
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
