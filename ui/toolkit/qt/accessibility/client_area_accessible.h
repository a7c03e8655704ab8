// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>

namespace toolkit {

// What assistive technology is told of a form window's client area: a
// client whose children are the controls that are shown.
//
// Qt lists every child widget, hidden or not, and a hidden text box, read and
// written by code alone, would be reachable as a nameless editable text. On
// every Qt version; without it, ToolkitTest::hiddenBoxIsOutOfSight-
// ButStillReadAndWritten and everyShownControlKnowsItsPlaceAmongItsSiblings
// fail.
class ClientAreaAccessible : public QAccessibleWidget
{
public:
    explicit ClientAreaAccessible(QWidget *area);

    // For the program's factory: the interface of every ClientArea.
    static QAccessibleInterface *create(const QString &className, QObject *object);

    [[nodiscard]] int childCount() const override;
    [[nodiscard]] QAccessibleInterface *child(int index) const override;
    [[nodiscard]] int indexOfChild(const QAccessibleInterface *child) const override;

private:
    [[nodiscard]] QWidgetList shownControls() const;
};

} // namespace toolkit
