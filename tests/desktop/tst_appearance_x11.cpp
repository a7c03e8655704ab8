// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

// The desktop's text size on X11, as a GNOME desktop hands it over: as the X
// server's Xft.dpi, which Qt reads as the program starts, and through the
// settings portal, which also says when it changes. Run by
// tests/support/on_x_server.sh on an X server of its own with a window manager
// (openbox), a small screen and Xft.dpi set for text size 2.
#include "stand_in.h"
#include "windows/open_windows.h"

#include "ui/toolkit/qt/application.h"
#include "ui/toolkit/qt/appearance/appearance_follower.h"
#include "ui/toolkit/qt/appearance/desktop_settings.h"

#include <QDBusConnection>
#include <QFontInfo>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include <memory>

using toolkit::AppearanceFollower;
using toolkit::DesktopSettings;

namespace {

const QString TextSize = QStringLiteral("org.gnome.desktop.interface text-scaling-factor d ");
// What the test is run with as Xft.dpi (tests/desktop/CMakeLists.txt): text size 2.
constexpr double TextSizeOfTheServer = 2.0;

// A line of text at a text size, in pixels: the font's point size at 96
// dots per inch, times the size.
int pixelsAt(const QFont &font, double textSize)
{
    return qRound(font.pointSizeF() * 96.0 / 72.0 * textSize);
}

int labelText(const QWidget *window)
{
    return QFontInfo(window->findChild<QLabel *>()->font()).pixelSize();
}

QString said(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(30000) ? QString::fromUtf8(process.readAllStandardOutput()) : QString();
}

// The window and its frame as the X server and the window manager have
// them (the window's place on the root window, and the frame's extents
// around it, _NET_FRAME_EXTENTS), not as Qt reckons them; empty until the
// window manager has framed the window.
QRect frameOnTheServer(const QWidget *window)
{
    const QString id = QString::number(window->winId());
    const QString geometry = said(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    const auto number = [&geometry](const char *name) {
        const QRegularExpression line(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(name)));
        return line.match(geometry).captured(1).toInt();
    };
    const QRegularExpressionMatch extents
        = QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"))
              .match(said(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")}));
    if (!extents.hasMatch())
        return {};
    const QRect client(number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"),
                       number("Height"));
    return client.adjusted(-extents.captured(1).toInt(), -extents.captured(3).toInt(), extents.captured(2).toInt(),
                           extents.captured(4).toInt());
}

bool wholeOnTheScreen(const QWidget *window, QString *said)
{
    const QRect frame = frameOnTheServer(window);
    const QRect screen = window->screen()->geometry();
    *said = QStringLiteral("the frame %1 on the screen %2").arg(QDebug::toString(frame), QDebug::toString(screen));
    return !frame.isEmpty() && screen.contains(frame);
}

} // namespace

class AppearanceX11Test : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void textSizeOfTheStartIsCountedOnce();
    void textSizeIsFollowedLive();
    void windowStaysWholeOnASmallScreen_data();
    void windowStaysWholeOnASmallScreen();

private:
    void follow(double textSize);

    std::unique_ptr<PrivateBus> m_bus;
    QDBusConnection m_connection {QString()};
    std::unique_ptr<StandIn> m_portal;
    std::unique_ptr<DesktopSettings> m_settings;
    std::unique_ptr<AppearanceFollower> m_follower;
    QFont m_platformFont;
};

void AppearanceX11Test::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    // The X server's Xft.dpi reached the platform's font.
    m_platformFont = QApplication::font();
    QCOMPARE(QFontInfo(m_platformFont).pixelSize(), pixelsAt(m_platformFont, TextSizeOfTheServer));
    m_bus = std::make_unique<PrivateBus>();
    QVERIFY2(!m_bus->address().isEmpty(), "dbus-daemon gave no bus");
    m_connection = QDBusConnection::connectToBus(m_bus->address(), QStringLiteral("appearance-x11-test"));
    QVERIFY(m_connection.isConnected());
}

void AppearanceX11Test::init()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

void AppearanceX11Test::cleanup()
{
    closeEveryWindow();
    m_follower.reset();
    m_settings.reset();
    m_portal.reset();
    QApplication::setFont(m_platformFont);
}

void AppearanceX11Test::follow(double textSize)
{
    const QString settings = QStringLiteral("portal ") + TextSize + QString::number(textSize);
    m_portal = std::make_unique<StandIn>(m_bus->address(), settings.split(QLatin1Char(' ')));
    QVERIFY(m_portal->isReady());
    m_settings = std::make_unique<DesktopSettings>(m_connection, nullptr);
    m_follower = std::make_unique<AppearanceFollower>(m_settings.get(), nullptr);
    QVERIFY(QTest::qWaitFor([this] { return m_settings->hasAnswered(); }));
}

void AppearanceX11Test::textSizeOfTheStartIsCountedOnce()
{
    follow(TextSizeOfTheServer);
    toolkit::FormWindow *window = showWindowNamed(QStringLiteral("Select"));
    QCoreApplication::processEvents();
    QCOMPARE(labelText(window), pixelsAt(m_platformFont, TextSizeOfTheServer));
}

void AppearanceX11Test::textSizeIsFollowedLive()
{
    follow(TextSizeOfTheServer);
    QPointer<toolkit::FormWindow> window = showWindowNamed(QStringLiteral("Select"));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QSize large = window->size();
    for (const double size : {1.0, 1.5, 2.0, 1.0}) {
        QVERIFY(m_portal->send(TextSize + QString::number(size)));
        QTRY_COMPARE(labelText(window), pixelsAt(m_platformFont, size));
    }
    QVERIFY(window->width() < large.width() * 0.6);
}

void AppearanceX11Test::windowStaysWholeOnASmallScreen_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : windowNames())
        QTest::addRow("%s", qPrintable(name)) << name;
}

void AppearanceX11Test::windowStaysWholeOnASmallScreen()
{
    // Opened at text size 1, then grown where it stands: twice the text
    // would not fit the screen at all, and the window grows only as far as
    // fits, its frame included, and stays on the screen.
    QFETCH(QString, name);
    follow(1.0);
    QPointer<toolkit::FormWindow> window = showWindowNamed(name);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QString said;
    QTRY_VERIFY2(wholeOnTheScreen(window, &said), qPrintable(said));
    for (const double size : {TextSizeOfTheServer, 1.0, TextSizeOfTheServer}) {
        QVERIFY(m_portal->send(TextSize + QString::number(size)));
        QTRY_VERIFY2(wholeOnTheScreen(window, &said), qPrintable(said));
    }
    QVERIFY(labelText(window) > pixelsAt(m_platformFont, 1.0));
}

// The program's own application object, at the X server's own dots per inch.
int main(int argc, char *argv[])
{
    // cppcheck-suppress unreadVariable ; it lives for the whole of main()
    toolkit::Application app(argc, argv);
    AppearanceX11Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_appearance_x11.moc"
