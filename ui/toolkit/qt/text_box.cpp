// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "text_box.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>

namespace toolkit {

TextBox::TextBox(QWidget *parent)
    : QLineEdit(parent)
{
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    // Only what would be typed is held back; Alt+Backspace (undo) and the
    // like carry no printable text and still reach the text box.
    const bool commandHeld = (event->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) != 0;
    const QString text = event->text();
    if (commandHeld && !text.isEmpty() && text.front().isPrint()) {
        event->ignore(); // on to the window, which has no use for it either
        return;
    }
    QLineEdit::keyPressEvent(event);
}

bool TextBox::wholeValueSelected() const
{
    return hasSelectedText() && selectedText().size() == text().size();
}

// The analyser cannot see that Qt deletes a queued call once it has run.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
void TextBox::focusInEvent(QFocusEvent *event)
{
    const bool alreadySelected = wholeValueSelected();
    QLineEdit::focusInEvent(event);
    // Qt selects the whole value after a Tab only. Arriving by any other way
    // than a click (the window shown or activated again, a message box or a menu
    // closed) selects it too, so that typing replaces the value instead of
    // running into it. A click places the caret; a context menu hands the
    // text box back as it left it.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::MouseFocusReason || reason == Qt::PopupFocusReason)
        return;
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::ShortcutFocusReason) {
        // Selected once the focus has been reported (and so, back from the
        // menu bar, once the chosen item's command has run), and never while
        // a message box is up: a selection reported before the focus is
        // spoken ahead of the text box, and one reported as a message box
        // opens, ahead of the message box.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (hasFocus() && QApplication::activeModalWidget() == nullptr && !wholeValueSelected())
                    selectAll();
            },
            Qt::QueuedConnection);
        return;
    }
    if (alreadySelected || !hasSelectedText())
        return; // a screen reader reads a selection that was there with the focus
    reportSelectionOnceFocused();
}

void TextBox::reportSelectionOnceFocused()
{
    // A queued call runs after the focus change under way has been reported.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!hasFocus() || !hasSelectedText())
                return;
            QAccessibleTextSelectionEvent selection(this, selectionStart(), selectionEnd());
            selection.setCursorPosition(cursorPosition());
            QAccessible::updateAccessibility(&selection);
        },
        Qt::QueuedConnection);
}

void TextBox::focusOutEvent(QFocusEvent *event)
{
    // Leaving for the menu bar, the text box keeps its selection, as Qt keeps it
    // for a popup: Orca 43 and 48 would otherwise remark on the value no
    // longer being selected as the bar is entered, and the text box would come
    // back from the bar with its value selected anew. Qt documents no way to
    // keep a line edit's selection as the focus leaves it: QLineEdit drops
    // it for every reason but a popup's and the window's deactivation. So
    // the text box is told the focus left as for a popup, which is how the bar's
    // keyboard mode appears to the user: the window stays active, the text box
    // keeps its place, and the focus comes back to it when the mode ends.
    // On every Qt version; without it, ToolkitTest::menuBarLeavesTheValue-
    // Selected fails.
    if (event->reason() == Qt::MenuBarFocusReason) {
        QFocusEvent asForAPopup(QEvent::FocusOut, Qt::PopupFocusReason);
        QLineEdit::focusOutEvent(&asForAPopup);
        return;
    }
    QLineEdit::focusOutEvent(event);
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

} // namespace toolkit
