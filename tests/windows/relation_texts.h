// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/windows/relation_window.h"

#include <QLineEdit>
#include <QStringList>

// The texts of a relation window's boxes, in field order.
inline QStringList coordinateTexts(const windows::RelationWindow *window)
{
    return {window->Text1->text(), window->Text2->text(), window->Text3->text(), window->Text4->text(),
            window->Text5->text(), window->Text6->text(), window->Text7->text(), window->Text8->text()};
}

inline QStringList resultTexts(const windows::RelationWindow *window)
{
    return {window->Text9->text(), window->Text10->text()};
}

// Types the texts into Text1 to Text8, replacing what they held.
inline void enterCoordinates(windows::RelationWindow *window, const QStringList &texts)
{
    QLineEdit *const boxes[] = {window->Text1, window->Text2, window->Text3, window->Text4,
                                window->Text5, window->Text6, window->Text7, window->Text8};
    for (qsizetype i = 0; i < texts.size(); ++i)
        boxes[i]->setText(texts[i]);
}
