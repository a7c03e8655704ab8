// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

// Whether Qt scales whole windows as the program starts, at the X server's
// Xft.dpi: each row starts the program's application object anew, in a
// process of its own (Qt reads the scale once, as it starts), at a given
// Xft.dpi and with what the user has set, and measures a window of a known
// size as the X server has it. Run by check_high_dpi.sh on an X server of
// its own, with no window manager to resize the window.
#include "ui/toolkit/qt/application.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

#include <cstdio>

namespace {

// The window each run shows, in the program's own pixels.
constexpr int WindowWidth = 100;
const char *const ChildMode = "SLOPOMETER_HIGH_DPI_CHILD";

// What a user may set to decide Qt's scale, none of which a row inherits
// from whoever runs the test.
const QStringList ScaleVariables
    = {QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), QStringLiteral("QT_SCALE_FACTOR_ROUNDING_POLICY"),
       QStringLiteral("QT_SCALE_FACTOR"),           QStringLiteral("QT_SCREEN_SCALE_FACTORS"),
       QStringLiteral("QT_USE_PHYSICAL_DPI"),       QStringLiteral("QT_FONT_DPI")};

QString said(const QString &program, const QStringList &arguments, const QByteArray &input = {})
{
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    return process.waitForFinished(30000) ? QString::fromUtf8(process.readAllStandardOutput()) : QString();
}

// In the child: the program's application object, a window WindowWidth
// wide, and its width as the X server has it, on standard output.
int showWindowAndSayItsWidth(int argc, char *argv[])
{
    // cppcheck-suppress unreadVariable ; it lives while the window is shown
    toolkit::Application app(argc, argv);
    QWidget window;
    window.setFixedSize(WindowWidth, WindowWidth / 2);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    const QString geometry = said(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window.winId())});
    std::fputs(qPrintable(QRegularExpression(QStringLiteral("Width:\\s*(\\d+)")).match(geometry).captured(1)), stdout);
    return 0;
}

} // namespace

class HighDpiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowScale_data();
    void windowScale();
};

void HighDpiTest::windowScale_data()
{
    QTest::addColumn<int>("xftDpi");
    QTest::addColumn<QStringList>("userSet");
    QTest::addColumn<int>("widthOnTheServer");

    // Qt's accessibility bridge reports places unscaled, so unless the user
    // asks for it no window is scaled, at any text size or screen.
    QTest::newRow("2x screen") << 192 << QStringList() << WindowWidth;
    QTest::newRow("1.5x screen") << 144 << QStringList() << WindowWidth;
    // The user's switch wins; and then only whole scales, unless the user
    // chose a rounding of their own.
    QTest::newRow("2x screen, scaling asked for")
        << 192 << QStringList {QStringLiteral("QT_ENABLE_HIGHDPI_SCALING=1")} << 2 * WindowWidth;
    QTest::newRow("Large Text, scaling asked for")
        << 120 << QStringList {QStringLiteral("QT_ENABLE_HIGHDPI_SCALING=1")} << WindowWidth;
    QTest::newRow("1.5x screen, scaling asked for")
        << 144 << QStringList {QStringLiteral("QT_ENABLE_HIGHDPI_SCALING=1")} << WindowWidth;
    QTest::newRow("1.5x screen, scaling and fractions asked for")
        << 144
        << QStringList {QStringLiteral("QT_ENABLE_HIGHDPI_SCALING=1"),
                        QStringLiteral("QT_SCALE_FACTOR_ROUNDING_POLICY=PassThrough")}
        << WindowWidth * 3 / 2;
    QTest::newRow("1.5x screen, scaling and rounding asked for")
        << 144
        << QStringList {QStringLiteral("QT_ENABLE_HIGHDPI_SCALING=1"),
                        QStringLiteral("QT_SCALE_FACTOR_ROUNDING_POLICY=Round")}
        << 2 * WindowWidth;
}

void HighDpiTest::windowScale()
{
    QFETCH(int, xftDpi);
    QFETCH(QStringList, userSet);
    QFETCH(int, widthOnTheServer);
    said(QStringLiteral("xrdb"), {QStringLiteral("-nocpp"), QStringLiteral("-merge")},
         QStringLiteral("Xft.dpi: %1\n").arg(xftDpi).toUtf8());
    QVERIFY(
        said(QStringLiteral("xrdb"), {QStringLiteral("-query")}).contains(QStringLiteral("Xft.dpi:\t%1").arg(xftDpi)));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : ScaleVariables)
        environment.remove(name);
    for (const QString &setting : userSet)
        environment.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    environment.insert(QString::fromLatin1(ChildMode), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()), QString::number(widthOnTheServer));
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet(ChildMode))
        return showWindowAndSayItsWidth(argc, argv);
    QCoreApplication app(argc, argv);
    HighDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_high_dpi.moc"
