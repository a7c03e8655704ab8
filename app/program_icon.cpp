// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "program_icon.h"

#include <QImage>
#include <QList>
#include <QPixmap>

#include <iterator>

// The 32 x 32 sixteen-colour design, as the C array an XPM file is.
#include "icons/slopometer.xpm"
// Larger renderings for docks and task switchers, as colour indices and a
// colour table: handed to Qt as they are, with nothing to decode. (Larger
// ones still come from the desktop entry's icon; a 128 x 128 one here would
// add to every start.)
#include "icons/slopometer-48.h"
#include "icons/slopometer-64.h"

namespace {

template<std::size_t PixelCount, std::size_t ColourCount>
QPixmap indexedPicture(const unsigned char (&pixels)[PixelCount], const unsigned int (&colours)[ColourCount], int size)
{
    static_assert(ColourCount <= 256);
    Q_ASSERT(PixelCount == static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    QImage picture(pixels, size, size, size, QImage::Format_Indexed8);
    picture.setColorTable(QList<QRgb>(std::begin(colours), std::end(colours)));
    return QPixmap::fromImage(picture);
}

} // namespace

QIcon programIcon()
{
    // QPixmap decodes an XPM array itself, without QImageReader and so
    // without loading and probing every image-format plugin installed.
    QIcon icon;
    icon.addPixmap(QPixmap(slopometer));
    icon.addPixmap(indexedPicture(slopometer_48_pixels, slopometer_48_colours, 48));
    icon.addPixmap(indexedPicture(slopometer_64_pixels, slopometer_64_colours, 64));
    return icon;
}
