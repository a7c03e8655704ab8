// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "program_icon.h"

#include <QPixmap>

// The pictures, as the C arrays XPM files are: the 32 x 32 sixteen-colour
// design, and larger renderings for docks and task switchers. (Larger ones
// still come from the desktop entry's icon; a 128 x 128 one here would add
// some 4 % to the instructions of a start.)
#include "icons/slopometer-48.xpm"
#include "icons/slopometer-64.xpm"
#include "icons/slopometer.xpm"

QIcon programIcon()
{
    // QPixmap decodes an XPM array itself, without QImageReader and so
    // without loading and probing every image-format plugin installed.
    QIcon icon;
    for (const char *const *picture : {slopometer, slopometer_48, slopometer_64})
        icon.addPixmap(QPixmap(picture));
    return icon;
}
