#include "program_icon.h"

#include <QFile>
#include <QImage>
#include <QPixmap>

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
    std::vector<const char *> rows;
    rows.reserve(static_cast<std::size_t>(lines.size()));
    for (const QByteArray &line : lines)
        rows.push_back(line.constData());
    if (rows.empty())
        return {};
    return QIcon(QPixmap::fromImage(QImage(rows.data())));
}
