// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "client_area.h"

namespace toolkit {

ClientArea::ClientArea(QWidget *parent)
    : QWidget(parent)
{
}

} // namespace toolkit
