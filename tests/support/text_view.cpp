// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "text_view.h"

#include <QLineEdit>

namespace {

// Where a text box draws its cursor, as an input method is told; a line edit
// scrolls to its cursor only when it paints.
int paintedCursorLeft(QLineEdit *box)
{
    box->grab();
    return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
}

} // namespace

bool showsTextFromStart(QLineEdit *box)
{
    // An empty text box of the same size draws its cursor where the text starts.
    QLineEdit empty;
    empty.setFont(box->font());
    empty.resize(box->size());
    return box->cursorPosition() == 0 && paintedCursorLeft(box) == paintedCursorLeft(&empty);
}
