// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "high_contrast_style.h"

#include <QPainter>
#include <QStyleOption>

namespace toolkit {

HighContrastStyle::HighContrastStyle(const QString &baseStyle)
    : QProxyStyle(baseStyle)
{
}

void HighContrastStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                      const QWidget *widget) const
{
    if (element != PE_FrameLineEdit) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const bool focused = option->state.testFlag(State_HasFocus);
    const int width = focused ? 2 : 1;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(option->palette.color(focused ? QPalette::Highlight : QPalette::Text), width));
    // A pen's line straddles its path: inset so that every pixel of it is inside.
    painter->drawRect(QRectF(option->rect).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0));
    painter->restore();
}

} // namespace toolkit
