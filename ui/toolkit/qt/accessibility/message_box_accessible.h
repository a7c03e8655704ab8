// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>

class QMessageBox;

namespace toolkit {

// What assistive technology is told of a message box: a dialog named by its
// title, with its text in the label inside it.
//
// Qt reports a QMessageBox as an alert, and Orca puts only an alert's name
// and role on the braille line ("Lines are Parallel! alert"): its text is
// spoken, but a braille reader never gets it. For a dialog Orca shows the
// title, the role and the text on one line, as it does for a GTK dialog:
// "Lines are Parallel! dialog The given (defined) lines are parallel!".
// Serves Orca 43 and 48 on every Qt version; without it,
// ToolkitTest::messageBoxIsReadAsADialogWhoseTextLabelsOk fails, and so do
// the speech check's message-box steps on the braille display.
class MessageBoxAccessible : public QAccessibleWidget
{
public:
    explicit MessageBoxAccessible(QMessageBox *box);

    // For the program's factory (accessibility.cpp): the interface of every QMessageBox.
    static QAccessibleInterface *create(const QString &className, QObject *object);

    [[nodiscard]] QString text(QAccessible::Text t) const override;

private:
    [[nodiscard]] QMessageBox *box() const;
};

} // namespace toolkit
