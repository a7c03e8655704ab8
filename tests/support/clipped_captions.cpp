// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "clipped_captions.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// Measures the caption as a single line of text. A caption exactly as wide or as high as the room
// still fits.
bool fits(const QFontMetrics &metrics, const QString &caption, const QRect &room)
{
    return metrics.horizontalAdvance(caption) <= room.width() && metrics.height() <= room.height();
}

} // namespace

QStringList clippedCaptions(const QWidget *window)
{
    QStringList clipped;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        // The contents rectangle leaves out the label's frame and margins, where no text is drawn.
        if (!fits(label->fontMetrics(), label->text(), label->contentsRect()))
            clipped << label->objectName();
    }
    for (const QPushButton *button : window->findChildren<QPushButton *>()) {
        // A button's room for text depends on the style, so the style is asked for it. initFrom
        // fills in the general widget state but not the caption, which is set separately.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        if (!fits(button->fontMetrics(), button->text(), room))
            clipped << button->objectName();
    }
    return clipped;
}
