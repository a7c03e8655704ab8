// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QProxyStyle>

namespace toolkit {

// The application's style under high contrast. Styles draw a text box's
// edge a shade off its window's ground, which under high contrast is next
// to invisible (on black, wholly so): here it is drawn in the text's own
// colour, and twice as thick in the selection's colour while the text box has
// the focus.
class HighContrastStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Over a style of the given kind.
    explicit HighContrastStyle(const QString &baseStyle);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
};

} // namespace toolkit
