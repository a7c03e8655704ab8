// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringList>

class QWidget;

// The names of the labels and push buttons in a window whose caption does
// not fit whole inside them.
QStringList clippedCaptions(const QWidget *window);
