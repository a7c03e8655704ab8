// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "program_icon.h"

#include <QFile>
#include <QImage>
#include <QPixmap>

#include <algorithm>
#include <vector>

QIcon programIcon()
{
    // The resource is an XPM file, which is C source: its picture is the
    // quoted strings. Handing them to QImage directly skips QImageReader,
    // which would first load and probe every image-format plugin installed,
    // at a cost of several times the rest of the program's own start-up.
    QFile file(QStringLiteral(":/icons/slopometer.xpm"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const qsizetype open = line.indexOf('"');
        const qsizetype close = line.lastIndexOf('"');
        if (open >= 0 && close > open)
            lines.append(line.mid(open + 1, close - open - 1));
    }
    if (lines.isEmpty())
        return {};
    std::vector<const char *> rows(static_cast<std::size_t>(lines.size()));
    std::ranges::transform(lines, rows.begin(), &QByteArray::constData);
    return {QPixmap::fromImage(QImage(rows.data()))};
}
