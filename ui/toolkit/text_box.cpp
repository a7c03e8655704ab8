// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "text_box.h"

#include <QAccessible>
#include <QKeyEvent>

namespace toolkit {

TextBox::TextBox(QWidget *parent)
    : QLineEdit(parent)
{
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    // Only what would be typed is held back; Alt+Backspace (undo) and the
    // like carry no printable text and still reach the box.
    const bool commandHeld = (event->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) != 0;
    const QString text = event->text();
    if (commandHeld && !text.isEmpty() && text.front().isPrint()) {
        event->ignore(); // on to the window, which has no use for it either
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// The analyser cannot see that Qt deletes the queued call once it has run.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
void TextBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // Qt selects the whole value after a Tab only. Arriving by any other way
    // than a click (the window shown or activated again, a box or a menu
    // closed) selects it too, so that typing replaces the value instead of
    // running into it. A click places the caret; a context menu hands the
    // box back as it left it.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason)
        selectAll();
    if (!hasSelectedText())
        return;
    // Qt reports that selection before it reports the focus, and Orca speaks
    // it then, ahead of the box's name, and the value again with the focus.
    // The selection is reported once more after the focus (a queued call
    // runs after the focus change that is under way has been reported in
    // full); Orca presents only the newest selection report of a box, by
    // then the one that tells it nothing new, and hears the value once, with
    // the box, as selected.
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
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

} // namespace toolkit
