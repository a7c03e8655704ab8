// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>

class QAbstractButton;
class QMessageBox;

namespace toolkit {

// What assistive technology is told of a message box's button: a push
// button, labelled by the message box's text.
//
// A braille display shows the line of the control with the focus from that
// control on, and in a message box the focus is on OK: with the text only in
// the dialog's part of the line, before OK, a braille reader found "OK push
// button" and had to pan back into the text, mid-word. Labelled by the text,
// OK's own part of the line begins with it ("The given (defined) lines are
// parallel! OK push button"), so the display opens on the text's first word
// and the reader pans forward only. The text is then no longer one of the
// dialog's unrelated labels, so a screen reader still says it once: with
// the dialog's title first, then with OK.
//
// Qt looks for a button's labels among its siblings only, and OK sits in the
// message box's button row, apart from the text: this interface finds every label of
// the message box whose buddy is the button. Serves Orca 43 and 48 on every Qt
// version; without it, ToolkitTest::messageBoxIsReadAsADialogWhoseTextLabelsOk
// fails, and so do the speech check's steps that read a message box from its first
// word on the braille display.
class MessageButtonAccessible : public QAccessibleWidget
{
public:
    explicit MessageButtonAccessible(QAbstractButton *button);

    // For the program's factory (accessibility.cpp): the interface of every button in a QMessageBox.
    static QAccessibleInterface *create(const QString &className, QObject *object);

    [[nodiscard]] QString text(QAccessible::Text t) const override;
    [[nodiscard]] QAccessible::State state() const override;
    [[nodiscard]] QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;

    [[nodiscard]] QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    [[nodiscard]] QAbstractButton *button() const;
};

// Makes the message box's text the label of its button, for assistive technology:
// a braille display then opens on the text's first word, not on the button.
void labelButtonByText(QMessageBox *box, QAbstractButton *button);

} // namespace toolkit
