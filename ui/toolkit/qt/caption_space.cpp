// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "caption_space.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace toolkit {

QSize captionSpace(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->sizeHint();

    if (const auto *button = qobject_cast<const QPushButton *>(control)) {
        // Only what the caption needs: the style's full size hint would also
        // ask for the padding a dialog gives its buttons, which the design
        // never had room for.
        const QStyle *style = button->style();
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        const QFontMetrics metrics = button->fontMetrics();
        return {metrics.horizontalAdvance(button->text()) + 2 * (frame + margin), metrics.height() + 2 * frame};
    }
    return {};
}

} // namespace toolkit
