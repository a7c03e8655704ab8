// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "program_icon.h"

#include <QPixmap>

// The picture, as the C array an XPM file is.
#include "icons/slopometer.xpm"

QIcon programIcon()
{
    // QPixmap decodes an XPM array itself, without QImageReader and so
    // without loading and probing every image-format plugin installed.
    return {QPixmap(slopometer)};
}
