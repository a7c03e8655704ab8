// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringList>

class QWidget;

// What a window announces to assistive technology right now, as a screen
// reader reads it: each notification of the window that is shown, by the
// text of the labels inside it. (Qt 6.8 and later announce by an event
// instead, which no platform plugin of the tests delivers.)
QStringList shownNotifications(QWidget *window);
