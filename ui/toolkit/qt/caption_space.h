// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QSize>

class QWidget;

namespace toolkit {

// The smallest size in which a label or push button shows its caption whole
// in its current font and style; an empty size for any other widget.
[[nodiscard]] QSize captionSpace(const QWidget *control);

} // namespace toolkit
