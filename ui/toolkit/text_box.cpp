// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "text_box.h"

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

} // namespace toolkit
