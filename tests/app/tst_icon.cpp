// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "program_icon.h"

#include <QIcon>
#include <QImage>
#include <QSet>
#include <QTest>

// The program's icon, compiled in from its XPM picture, and the copy
// installed for desktops.
class IconTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void isOne32By32SixteenColourPicture();
    void installedPngIsTheSamePicture();
};

void IconTest::isOne32By32SixteenColourPicture()
{
    const QImage image(QStringLiteral(ICON_DIR "/slopometer.xpm"));
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(32, 32));

    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    }
    QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size())));
    QVERIFY(colours.size() > 2); // a picture, not a blank square

    // What the program sets on its windows is that same picture.
    const QIcon icon = programIcon();
    QCOMPARE(icon.availableSizes(), QList {QSize(32, 32)});
    QCOMPARE(icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
             image.convertToFormat(QImage::Format_ARGB32));
}

void IconTest::installedPngIsTheSamePicture()
{
    const QImage compiledIn = programIcon().pixmap(32, 32).toImage();
    const QImage installed(QStringLiteral(ICON_DIR "/slopometer.png"));
    QVERIFY(!installed.isNull());
    QCOMPARE(installed.convertToFormat(QImage::Format_ARGB32), compiledIn.convertToFormat(QImage::Format_ARGB32));
}

QTEST_MAIN(IconTest)
#include "tst_icon.moc"
