// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "event_dispatch.h"

#include "message_box.h"

#include "geometry/arithmetic_error.h"

namespace toolkit {
namespace {

// Runs a window's command and turns an exception that leaves it into a warning message for that
// window. dispatch() passes the kind of an ArithmeticError to reportArithmeticError(), which
// chooses the wording, and gives anything else thrown a general message. A command that returns
// normally shows nothing.
void reportArithmeticError(QWidget *window, geometry::ArithmeticError::Kind kind)
{
    using Kind = geometry::ArithmeticError::Kind;
    if (kind == Kind::DivisionByZero) {
        showMessage(window,
                    QStringLiteral("Arithmetic failure: division by zero. A vertical line, with x(2) equal "
                                   "to x(1), has no slope."),
                    QStringLiteral("Arithmetic Error: Division by Zero"), geometry::MessageIcon::Warning);
    } else {
        // Every kind other than DivisionByZero ends up here, so a new kind would be reported as
        // overflow.
        showMessage(window,
                    QStringLiteral("Arithmetic failure: overflow. A number or a result is too large "
                                   "to calculate with."),
                    QStringLiteral("Arithmetic Error: Overflow"), geometry::MessageIcon::Warning);
    }
}

} // namespace

void dispatch(QWidget *window, const std::function<void()> &handler)
{
    try {
        // Runs synchronously; whatever the handler changed before throwing stays changed, as
        // nothing is rolled back here.
        handler();
    } catch (const geometry::ArithmeticError &error) {
        reportArithmeticError(window, error.kind());
    } catch (...) {
        // Not expected from any command; still never let it unwind into Qt.
        showMessage(window, QStringLiteral("The command could not be completed."), QStringLiteral("Unexpected Error"),
                    geometry::MessageIcon::Warning);
    }
}

} // namespace toolkit
