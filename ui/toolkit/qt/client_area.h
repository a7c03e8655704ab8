// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

namespace toolkit {

// The client area of a form window, which holds its controls.
//
// Assistive technology finds only the controls that are shown: a hidden text
// box, read and written by code alone, is no one's to reach
// (ClientAreaAccessible).
class ClientArea : public QWidget
{
    Q_OBJECT

public:
    explicit ClientArea(QWidget *parent = nullptr);
};

} // namespace toolkit
