// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "selection_report.h"

#include <QAccessible>
#include <QLineEdit>

namespace toolkit {

// The analyser cannot see that Qt deletes a queued call once it has run.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
void reportSelectionOnceFocused(QLineEdit *box)
{
    // A queued call runs after the focus change under way has been reported.
    QMetaObject::invokeMethod(
        box,
        [box] {
            if (!box->hasFocus() || !box->hasSelectedText())
                return;
            QAccessibleTextSelectionEvent selection(box, box->selectionStart(), box->selectionEnd());
            selection.setCursorPosition(box->cursorPosition());
            QAccessible::updateAccessibility(&selection);
        },
        Qt::QueuedConnection);
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

} // namespace toolkit
