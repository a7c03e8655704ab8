// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

class QLineEdit;

// Whether a text box shows its text from the start, with the cursor before the
// first character, as it looks once painted.
bool showsTextFromStart(QLineEdit *box);
