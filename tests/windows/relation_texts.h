// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/windows/relation_window.h"

#include <QLineEdit>
#include <QStringList>

// The texts of a relation window's text boxes, in field order.
inline QStringList coordinateTexts(const windows::RelationWindow *window)
{
    QStringList texts;
    for (const QLineEdit *box : window->coordinateBoxes())
        texts << box->text();
    return texts;
}

inline QStringList resultTexts(const windows::RelationWindow *window)
{
    return {window->Text9->text(), window->Text10->text()};
}

// Types the texts into Text1 to Text8, replacing what they held.
inline void enterCoordinates(windows::RelationWindow *window, const QStringList &texts)
{
    const auto boxes = window->coordinateBoxes();
    for (qsizetype i = 0; i < texts.size(); ++i)
        boxes[i]->setText(texts[i]);
}
