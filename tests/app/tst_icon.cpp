// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "program_icon.h"
#include "program_identity.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QSet>
#include <QTest>

namespace {

QImage argb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

QSet<QRgb> coloursOf(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    }
    return colours;
}

QImage hicolorPicture(int size)
{
    return QImage(QStringLiteral(ICON_DIR "/hicolor/%1.png").arg(size));
}

} // namespace

// The program's icon as its windows carry it and as it is installed for
// desktops, and what the program tells the desktop about itself.
class IconTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void designIsOne32By32SixteenColourPicture();
    void windowsCarryTheDesignAndLargerRenderings();
    void installedPicturesFitTheirSizes_data();
    void installedPicturesFitTheirSizes();
    void desktopFileNameIsTheDesktopEntrys();
};

void IconTest::designIsOne32By32SixteenColourPicture()
{
    const QImage design(QStringLiteral(ICON_DIR "/slopometer.xpm"));
    QVERIFY(!design.isNull());
    QCOMPARE(design.size(), QSize(32, 32));
    const qsizetype colours = coloursOf(design).size();
    QVERIFY2(colours <= 16, qPrintable(QString::number(colours)));
    QVERIFY(colours > 2); // a picture, not a blank square
    QCOMPARE(argb(hicolorPicture(32)), argb(design));
}

void IconTest::windowsCarryTheDesignAndLargerRenderings()
{
    applyProgramIdentity();
    const QIcon icon = QApplication::windowIcon();
    QCOMPARE(icon.availableSizes(), (QList<QSize> {{32, 32}, {48, 48}, {64, 64}}));
    QCOMPARE(argb(icon.pixmap(32, 32).toImage()), argb(QImage(QStringLiteral(ICON_DIR "/slopometer.xpm"))));
    for (int size : {48, 64})
        QCOMPARE(argb(icon.pixmap(size, size).toImage()), argb(hicolorPicture(size)));
}

void IconTest::installedPicturesFitTheirSizes_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::addRow("%d", size) << size;
}

void IconTest::installedPicturesFitTheirSizes()
{
    QFETCH(int, size);
    const QImage picture = argb(hicolorPicture(size));
    QCOMPARE(picture.size(), QSize(size, size));
    if (size <= 32) {
        // Drawn on the pixel grid, in the design's own colours: nothing smoothed into a smear.
        const QSet<QRgb> design {0xFFFFFFFF, 0xFFC0C0C0, 0xFF000000, 0xFF0000FF, 0xFFFF0000};
        QVERIFY(design.contains(coloursOf(picture)));
        QCOMPARE(picture.pixel(0, 0), 0xFF000000U); // the frame reaches the edge
    } else {
        // A clear margin of a sixteenth of the size, then a thin black frame.
        const int margin = size / 16;
        for (const QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
            QCOMPARE(qAlpha(picture.pixel(corner)), 0);
        QCOMPARE(qAlpha(picture.pixel(margin - 1, size / 2)), 0);
        QCOMPARE(picture.pixel(margin, size / 2), 0xFF000000U);
        QCOMPARE(picture.pixel(margin + size / 32, size / 2 + 1), 0xFFFFFFFFU); // paper within a thin frame
    }
}

void IconTest::desktopFileNameIsTheDesktopEntrys()
{
    applyProgramIdentity();
    const QStringList entries = QDir(QStringLiteral(APP_DIR)).entryList({QStringLiteral("*.desktop")});
    QCOMPARE(entries.size(), 1);
    QCOMPARE(QGuiApplication::desktopFileName() + QStringLiteral(".desktop"), entries.constFirst());
}

QTEST_MAIN(IconTest)
#include "tst_icon.moc"
