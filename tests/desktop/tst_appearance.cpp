// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

// The desktop's text size, dark style and high contrast, as a settings
// portal on a private bus hands them to the program.
#include "clipped_captions.h"
#include "message_catcher.h"
#include "program_test_main.h"
#include "stand_in.h"
#include "windows/open_windows.h"

#include "ui/toolkit/qt/appearance/appearance_follower.h"
#include "ui/toolkit/qt/appearance/desktop_settings.h"
#include "ui/toolkit/qt/message_box.h"
#include "ui/toolkit/operations.h"

#include <QDBusConnection>
#include <QFontInfo>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>
#include <utility>

using toolkit::AppearanceFollower;
using toolkit::DesktopAppearance;
using toolkit::DesktopSettings;

namespace {

const QString Interface = QStringLiteral("org.gnome.desktop.interface");
const QString Accessibility = QStringLiteral("org.gnome.desktop.a11y.interface");
const QString Appearance = QStringLiteral("org.freedesktop.appearance");

// WCAG 2's relative luminance and contrast ratio, from their definitions.
double luminance(QRgb colour)
{
    // Undoes the sRGB curve for one channel of 0 to 255. Channel 10 is 0.039 and takes the
    // straight part, giving about 0.003; channel 11 is 0.043 and already takes the power.
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so black gives 0 and white gives 1.
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

// The lighter colour goes on top whichever argument it is, so the order does not matter. Equal
// colours give 1, and black on white gives 1.05 / 0.05 = 21, the largest ratio there is.
double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A caption as drawn: its ground is the commonest colour, its text the
// colour that stands out most from that ground.
struct DrawnText
{
    QRgb ground;
    QRgb text;
};

// Works from the pixels the widget paints, not from its palette, so a style that ignores the
// palette is noticed too.
DrawnText drawnText(QWidget *widget)
{
    // RGB32 has no alpha, so a colour is counted once and not once for each transparency.
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb ground = 0;
    int most = 0;
    // A tie keeps the colour met first, and a QHash has no fixed order, so the result is only
    // dependable where one colour clearly covers the most pixels.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    }
    // Starting from the ground means that a widget of one colour returns that colour twice. Its
    // contrast is then 1, which fails every threshold in the tests. The blended pixels at the rims
    // of letters lose to the full text colour.
    QRgb text = ground;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (contrast(it.key(), ground) > contrast(text, ground))
            text = it.key();
    }
    return {ground, text};
}

// QFontInfo tells the size of the font really used, in pixels. QFont::pixelSize() would be -1 for
// a font whose size was set in points.
int textHeight(const QWidget *widget)
{
    return QFontInfo(widget->font()).pixelSize();
}

// What one window shows at one text size.
struct Measure
{
    // The pixel height of the text in the first label found in the window.
    int text = 0;
    QSize client;
    // In screen coordinates and with the window's frame, so comparing two of these compares
    // position as well as size.
    QRect window;
};

// Leaves no window open, so a test calls it before it opens the window it goes on to examine.
Measure measure(const QString &name)
{
    toolkit::FormWindow *window = showWindowNamed(name);
    QCoreApplication::processEvents(); // a font change is laid out once every control has it
    const Measure measured {textHeight(window->findChild<QLabel *>()), window->centralWidget()->size(),
                            window->frameGeometry()};
    closeEveryWindow();
    return measured;
}

} // namespace

// The bus and the connection serve the whole run, while the portal, the settings and the follower
// are made anew for a test and dropped in cleanup(). A function ending in _data supplies the rows
// for the test of the same name.
class AppearanceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void textSizeScalesTextAndWindows_data();
    void textSizeScalesTextAndWindows();
    void messageBoxTextFollowsTheTextSize();
    void windowsFollowTheTextSizeAsItChanges();
    void textSizeSwitchedRapidlySettlesOnTheLast();
    void darkStyleDrawsDarkGrounds_data();
    void darkStyleDrawsDarkGrounds();
    void highContrastMeetsAaa_data();
    void highContrastMeetsAaa();
    void nothingAskedLeavesTheLookAlone_data();
    void nothingAskedLeavesTheLookAlone();
    void absurdValuesAreHeldToASaneRange_data();
    void absurdValuesAreHeldToASaneRange();
    void slowPortalIsHeardWithoutBeingWaitedFor();
    void changeBeforeTheFirstAnswerWins_data();
    void changeBeforeTheFirstAnswerWins();

private: // NOLINT(readability-redundant-access-specifiers): moc takes the section above for slots, not this one
    // Follows a stand-in portal holding settings (namespace, key, type,
    // value, ...), as the program follows the desktop's.
    bool follow(const QStringList &settings, const QString &role = QStringLiteral("portal"));

    // Members are destroyed in reverse order, so even without cleanup() the follower goes before
    // the settings it points to, and the bus goes last. The settings and the follower get no
    // QObject parent, which leaves these pointers their only owners.
    std::unique_ptr<PrivateBus> m_bus;
    // QDBusConnection has no default constructor, so this one only fills the place until
    // initTestCase() assigns the real connection.
    QDBusConnection m_connection {QString()};
    std::unique_ptr<StandIn> m_portal;
    std::unique_ptr<DesktopSettings> m_settings;
    std::unique_ptr<AppearanceFollower> m_follower;
    // The look before a follower has touched it, which cleanup() and several tests compare
    // against.
    QFont m_platformFont;
    QPalette m_platformPalette;
    QString m_platformStyle;
};

void AppearanceTest::initTestCase()
{
    m_bus = std::make_unique<PrivateBus>();
    QVERIFY2(!m_bus->address().isEmpty(), "dbus-daemon gave no bus");
    // A connection of its own to the private bus keeps the tests away from the settings of the
    // desktop they are run on.
    m_connection = QDBusConnection::connectToBus(m_bus->address(), QStringLiteral("appearance-test"));
    QVERIFY(m_connection.isConnected());
    m_platformFont = QApplication::font();
    m_platformPalette = QApplication::palette();
    m_platformStyle = QApplication::style()->name();
}

void AppearanceTest::init()
{
    // Whatever the desktop hands over, the program says nothing of it.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

void AppearanceTest::cleanup()
{
    closeEveryWindow();
    if (m_follower != nullptr)
        m_follower->apply(DesktopAppearance {}); // the desktop back to its defaults
    // The follower holds a plain pointer to the settings, so it has to go first; the portal they
    // read from goes last.
    m_follower.reset();
    m_settings.reset();
    m_portal.reset();
    // Checked after each test, so a look that was not restored fails the test that left it behind
    // and not a later one.
    QCOMPARE(QApplication::font(), m_platformFont);
    QCOMPARE(QApplication::palette(), m_platformPalette);
    QCOMPARE(QApplication::style()->name(), m_platformStyle);
}

bool AppearanceTest::follow(const QStringList &settings, const QString &role)
{
    m_portal = std::make_unique<StandIn>(m_bus->address(), QStringList(role) + settings);
    if (!m_portal->isReady())
        return false;
    m_settings = std::make_unique<DesktopSettings>(m_connection, nullptr);
    m_follower = std::make_unique<AppearanceFollower>(m_settings.get(), nullptr);
    return role != QLatin1String("portal") || QTest::qWaitFor([this] { return m_settings->hasAnswered(); });
}

void AppearanceTest::textSizeScalesTextAndWindows_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<double>("factor");
    for (const QString &window : windowNames()) {
        for (const double factor : {1.25, 2.0})
            QTest::addRow("%s at %g", qPrintable(window), factor) << window << factor;
    }
}

void AppearanceTest::textSizeScalesTextAndWindows()
{
    QFETCH(QString, window);
    QFETCH(double, factor);
    // Taken while no follower exists, so this is the size the factor is applied to.
    const Measure before = measure(window);
    QVERIFY(follow({Interface, QStringLiteral("text-scaling-factor"), QStringLiteral("d"), QString::number(factor)}));

    toolkit::FormWindow *form = showWindowNamed(window);
    QCoreApplication::processEvents();
    const QRect screen = form->screen()->availableGeometry();
    QVERIFY2(screen.contains(form->frameGeometry()),
             qPrintable(QStringLiteral("window %1 outside the screen").arg(QDebug::toString(form->frameGeometry()))));
    QCOMPARE(clippedCaptions(form), QStringList());

    // Fonts come in whole pixels, hence the tolerance below: text of 13 px at 1.25 may be drawn at
    // 16 px, which is 1.23 times, and 1.23 / 1.25 is within a tenth of 1.
    const double grown = double(textHeight(form->findChild<QLabel *>())) / before.text;
    // The size the whole frame would need. A frame of 500 by 400 at 2.0 wants 1000 by 800; on a
    // screen 768 high that does not fit, and the other branch applies.
    const QSize wanted = before.window.size() * factor;
    if (wanted.width() <= screen.width() && wanted.height() <= screen.height()) {
        // Grown by the factor, text and window alike.
        QVERIFY2(std::abs(grown / factor - 1.0) <= 0.1, qPrintable(QStringLiteral("text grew %1 times").arg(grown)));
        // Compares the area inside the window, so that the frame around it takes no part in the
        // ratio.
        const double wider = double(form->centralWidget()->width()) / before.client.width();
        QVERIFY2(std::abs(wider / factor - 1.0) <= 0.1, qPrintable(QStringLiteral("window grew %1 times").arg(wider)));
    } else {
        // As large as fits: grown, but not past the screen.
        QVERIFY2(grown > 1.0 && grown < factor, qPrintable(QStringLiteral("text grew %1 times").arg(grown)));
        // One direction is enough, since the side that reaches the screen's edge first stops the
        // growth of both.
        QVERIFY(form->frameGeometry().width() > screen.width() * 0.8
                || form->frameGeometry().height() > screen.height() * 0.8);
    }
    // Text boxes and the menu bar take the same size of text.
    QCOMPARE(textHeight(form->findChild<QPushButton *>()), textHeight(form->findChild<QLabel *>()));
    // Not every window need have a text box or a menu, so these two are compared only where they
    // exist.
    if (const QLineEdit *box = form->findChild<QLineEdit *>())
        QCOMPARE(textHeight(box), textHeight(form->findChild<QLabel *>()));
    if (form->menuWidget() != nullptr)
        QCOMPARE(textHeight(form->menuWidget()), textHeight(form->findChild<QLabel *>()));
}

void AppearanceTest::messageBoxTextFollowsTheTextSize()
{
    MessageCatcher catcher;
    int shownHeight = 0;
    // The box can only be measured while it is open, so the hook stores its text height for
    // reading after showMessage() has returned.
    catcher.whileShown = [&shownHeight](QMessageBox *box) { shownHeight = textHeight(box->findChild<QLabel *>()); };
    toolkit::FormWindow *window = showWindowNamed(QStringLiteral("Select"));
    toolkit::showMessage(window, {"A prompt.", "A title", toolkit::MessageIcon::Information});
    // Copied now, because the second box overwrites shownHeight.
    const int before = shownHeight;
    // Zero would mean that the hook never ran, and it would also be the divisor below.
    QVERIFY(before > 0);

    QVERIFY(follow({Interface, QStringLiteral("text-scaling-factor"), QStringLiteral("d"), QStringLiteral("2")}));
    toolkit::showMessage(window, {"A prompt.", "A title", toolkit::MessageIcon::Information});
    // If the hook did not run for the second box, shownHeight would still equal before; the ratio
    // would be 1 instead of 2 and the test would fail.
    QVERIFY2(std::abs(double(shownHeight) / before / 2.0 - 1.0) <= 0.1,
             qPrintable(QStringLiteral("%1 px, then %2 px").arg(before).arg(shownHeight)));
}

void AppearanceTest::windowsFollowTheTextSizeAsItChanges()
{
    QVERIFY(follow({Interface, QStringLiteral("text-scaling-factor"), QStringLiteral("d"), QStringLiteral("1")}));
    // A QPointer turns null if the window is deleted while the events of a change are handled.
    QPointer<toolkit::FormWindow> window = showWindowNamed(QStringLiteral("Select"));
    QCoreApplication::processEvents();
    const QSize before = window->size();
    const int beforeText = textHeight(window->findChild<QLabel *>());

    QVERIFY(m_portal->send(Interface + QStringLiteral(" text-scaling-factor d 1.5")));
    // send() returns once the portal has acted, but its signal reaches the program later through
    // the event loop, so the size is polled. The 1.4 leaves room for rounding below 1.5: a width
    // of 300 has to pass 420.
    QTRY_VERIFY(window->centralWidget()->width() > before.width() * 1.4);
    QVERIFY(textHeight(window->findChild<QLabel *>()) > beforeText * 1.4);
    QCOMPARE(clippedCaptions(window), QStringList());

    QVERIFY(m_portal->send(Interface + QStringLiteral(" text-scaling-factor d 1")));
    // Exact equality: growing and shrinking again must not leave a pixel of rounding behind.
    QTRY_COMPARE(window->size(), before);
    QCOMPARE(textHeight(window->findChild<QLabel *>()), beforeText);
}

void AppearanceTest::textSizeSwitchedRapidlySettlesOnTheLast()
{
    // Ten switches a second, each a size the screen cannot hold the
    // Parallel window at and back: the window ends at the last one asked,
    // whole and on the screen, having said nothing.
    QVERIFY(follow({Interface, QStringLiteral("text-scaling-factor"), QStringLiteral("d"), QStringLiteral("1")}));
    QPointer<toolkit::FormWindow> window = showWindowNamed(QStringLiteral("Parallel"));
    QCoreApplication::processEvents();
    const QSize before = window->size();
    // Even rounds ask for 3 and odd ones for 1, so the last round, i = 19, asks for the size the
    // window started at.
    for (int i = 0; i < 20; ++i) {
        QVERIFY(m_portal->send(
            Interface
            + (i % 2 == 0 ? QStringLiteral(" text-scaling-factor d 3") : QStringLiteral(" text-scaling-factor d 1"))));
        // qWait() keeps the event loop running, so the window really handles changes in between
        // instead of finding them all at the end.
        QTest::qWait(100);
    }
    QTRY_COMPARE(window->size(), before);
    QVERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
    QCOMPARE(clippedCaptions(window), QStringList());
}

// The same wish reaches the program in two forms: as the number 1 in the portal's own namespace,
// and as a word in GNOME's.
void AppearanceTest::darkStyleDrawsDarkGrounds_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addRow("the portal's color-scheme")
        << QStringList {Appearance, QStringLiteral("color-scheme"), QStringLiteral("u"), QStringLiteral("1")};
    QTest::addRow("GNOME's color-scheme")
        << QStringList {Interface, QStringLiteral("color-scheme"), QStringLiteral("s"), QStringLiteral("prefer-dark")};
}

void AppearanceTest::darkStyleDrawsDarkGrounds()
{
    QFETCH(QStringList, settings);
    QVERIFY(follow(settings));
    toolkit::FormWindow *window = showWindowNamed(QStringLiteral("Parallel"));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The casts give the list a single element type, which the loop needs.
    for (QWidget *drawn : {static_cast<QWidget *>(window->findChild<QLabel *>()),
                           static_cast<QWidget *>(window->findChild<QLineEdit *>())}) {
        const DrawnText text = drawnText(drawn);
        // qGray() runs from 0 to 255, so the ground must lie in the darkest third; a ground of
        // 0x303030 gives 48.
        QVERIFY2(qGray(text.ground) < 80, qPrintable(drawn->objectName()));
        // 4.5 is WCAG's AA minimum for text of normal size.
        QVERIFY2(contrast(text.text, text.ground) >= 4.5, qPrintable(drawn->objectName()));
    }
}

void AppearanceTest::highContrastMeetsAaa_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<bool>("dark");
    const QStringList portal {Appearance, QStringLiteral("contrast"), QStringLiteral("u"), QStringLiteral("1")};
    const QStringList gnome {Accessibility, QStringLiteral("high-contrast"), QStringLiteral("b"),
                             QStringLiteral("true")};
    const QStringList dark {Appearance, QStringLiteral("color-scheme"), QStringLiteral("u"), QStringLiteral("1")};
    QTest::addRow("the portal's contrast") << portal << false;
    QTest::addRow("GNOME's high-contrast") << gnome << false;
    // Eight words, so two settings: contrast from GNOME's namespace and darkness from the
    // portal's. The row shows that the two sources are combined.
    QTest::addRow("GNOME's high-contrast, dark") << gnome + dark << true;
}

void AppearanceTest::highContrastMeetsAaa()
{
    QFETCH(QStringList, settings);
    QFETCH(bool, dark);
    QVERIFY(follow(settings));
    toolkit::FormWindow *window = showWindowNamed(QStringLiteral("Parallel"));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *box = window->findChild<QLineEdit *>();
    for (QWidget *drawn : {static_cast<QWidget *>(window->findChild<QLabel *>()), static_cast<QWidget *>(box),
                           static_cast<QWidget *>(window->findChild<QPushButton *>())}) {
        const DrawnText text = drawnText(drawn);
        // 7 is WCAG's AAA minimum for text of normal size.
        QVERIFY2(contrast(text.text, text.ground) >= 7.0,
                 qPrintable(QStringLiteral("%1: %2").arg(drawn->objectName()).arg(contrast(text.text, text.ground))));
        // High contrast alone must keep a light ground; only the row that also asks for dark may
        // get a dark one.
        QCOMPARE(qGray(text.ground) < 128, dark);
    }
    // A text box's edge stands out from the window's ground as its text does;
    // the focused text box's, drawn in the selection's colour, plainly too.
    // All four edges: a frame drawn a pixel too wide loses its right and
    // bottom edges outside the text box, and keeps its left and top.
    const QRgb ground = drawnText(window->findChild<QLabel *>()).ground;
    // Returns the name and contrast of the edge that stands out least, so a single check covers
    // all four and its message names the culprit.
    const auto weakestEdge = [ground](QWidget *edged) {
        const QImage image = edged->grab().toImage();
        const int right = image.width() - 1;
        const int bottom = image.height() - 1;
        // The middle of each outermost row and column, away from the corners. An image of 100 by
        // 30 is probed at (0, 14), (99, 14), (49, 0) and (49, 29).
        const std::pair<QString, QPoint> edges[] = {{QStringLiteral("left"), {0, bottom / 2}},
                                                    {QStringLiteral("right"), {right, bottom / 2}},
                                                    {QStringLiteral("top"), {right / 2, 0}},
                                                    {QStringLiteral("bottom"), {right / 2, bottom}}};
        // Infinity is above every possible contrast, so the first edge always replaces it.
        std::pair<QString, double> weakest {QString(), std::numeric_limits<double>::infinity()};
        for (const auto &[edge, pixel] : edges) {
            const double standing = contrast(image.pixel(pixel), ground);
            if (standing < weakest.second)
                weakest = {edge, standing};
        }
        return weakest;
    };
    // The focused box is held to 3 and an unfocused one to 7, so the test must be sure which of
    // the two it is looking at.
    QVERIFY(box->hasFocus());
    const auto [focusedEdge, focusedContrast] = weakestEdge(box);
    QVERIFY2(
        focusedContrast >= 3.0,
        qPrintable(QStringLiteral("the focused text box's %1 edge at %2:1").arg(focusedEdge).arg(focusedContrast)));
    // The last text box in the window. The next check makes sure that it is shown and is not the
    // focused one, which would need another threshold.
    QLineEdit *unfocused = window->findChildren<QLineEdit *>().constLast();
    QVERIFY(unfocused->isVisible() && !unfocused->hasFocus());
    const auto [edge, edgeContrast] = weakestEdge(unfocused);
    QVERIFY2(edgeContrast >= 7.0,
             qPrintable(QStringLiteral("a text box's %1 edge at %2:1").arg(edge).arg(edgeContrast)));
    // A selection, and the focus frame drawn in its colour, stand out from
    // the text box they are in, and its text from the selection.
    const QPalette palette = box->palette();
    QVERIFY(contrast(palette.color(QPalette::Highlight).rgb(), palette.color(QPalette::Base).rgb()) >= 7.0);
    QVERIFY(contrast(palette.color(QPalette::HighlightedText).rgb(), palette.color(QPalette::Highlight).rgb()) >= 7.0);
}

void AppearanceTest::nothingAskedLeavesTheLookAlone_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<QStringList>("settings");
    // Defaults sent outright have to act like settings that are not sent at all.
    QTest::addRow("every setting at its default")
        << QStringLiteral("portal") << QStringList {Appearance,          QStringLiteral("color-scheme"),
                                                    QStringLiteral("u"), QStringLiteral("0"),
                                                    Appearance,          QStringLiteral("contrast"),
                                                    QStringLiteral("u"), QStringLiteral("0"),
                                                    Interface,           QStringLiteral("text-scaling-factor"),
                                                    QStringLiteral("d"), QStringLiteral("1"),
                                                    Accessibility,       QStringLiteral("high-contrast"),
                                                    QStringLiteral("b"), QStringLiteral("false")};
    QTest::addRow("a light preference") << QStringLiteral(
        "portal") << QStringList {Appearance, QStringLiteral("color-scheme"), QStringLiteral("u"), QStringLiteral("2")};
    QTest::addRow("a portal with none of them") << QStringLiteral("portal") << QStringList();
    QTest::addRow("no portal") << QString() << QStringList();
}

void AppearanceTest::nothingAskedLeavesTheLookAlone()
{
    QFETCH(QString, role);
    QFETCH(QStringList, settings);
    const Measure before = measure(QStringLiteral("Parallel"));
    if (role.isEmpty()) {
        m_settings = std::make_unique<DesktopSettings>(m_connection, nullptr);
        m_follower = std::make_unique<AppearanceFollower>(m_settings.get(), nullptr);
        QTest::qWait(200); // the bus's "no such name" comes at once
    } else {
        QVERIFY(follow(settings, role));
    }
    // Checks what was read as well as what is drawn, so a misread setting is noticed even if the
    // windows happen to look the same.
    QCOMPARE(m_settings->appearance(), DesktopAppearance {});
    const Measure after = measure(QStringLiteral("Parallel"));
    QCOMPARE(after.text, before.text);
    QCOMPARE(after.window, before.window);
    QCOMPARE(QApplication::font(), m_platformFont);
    QCOMPARE(QApplication::palette(), m_platformPalette);
}

// Two outcomes are expected for a text size. A positive finite number is brought into range, so
// 100 gives 3.0 and 0.1 gives 0.5. Zero, a negative number, NaN, infinity or a value of the wrong
// type counts as not set and gives 1.0.
void AppearanceTest::absurdValuesAreHeldToASaneRange_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<double>("textScale");
    QTest::addColumn<bool>("dark");
    const auto scale = [](const char *type, const char *value) {
        return QStringList {Interface, QStringLiteral("text-scaling-factor"), QString::fromLatin1(type),
                            QString::fromLatin1(value)};
    };
    QTest::addRow("text size 0") << scale("d", "0") << 1.0 << false;
    QTest::addRow("text size -1") << scale("d", "-1") << 1.0 << false;
    QTest::addRow("text size 100") << scale("d", "100") << 3.0 << false;
    QTest::addRow("text size 0.1") << scale("d", "0.1") << 0.5 << false;
    QTest::addRow("text size NaN") << scale("d", "nan") << 1.0 << false;
    QTest::addRow("text size infinite") << scale("d", "inf") << 1.0 << false;
    // The text "2" must not be converted: the expected scale is 1.0, not 2.0.
    QTest::addRow("text size as a string") << scale("s", "2") << 1.0 << false;
    QTest::addRow("an unknown color-scheme")
        << QStringList {Appearance, QStringLiteral("color-scheme"), QStringLiteral("u"), QStringLiteral("7")} << 1.0
        << false;
    QTest::addRow("an unknown GNOME color-scheme")
        << QStringList {Interface, QStringLiteral("color-scheme"), QStringLiteral("s"), QStringLiteral("dark-ish")}
        << 1.0 << false;
    QTest::addRow("color-scheme of the wrong type")
        << QStringList {Appearance, QStringLiteral("color-scheme"), QStringLiteral("s"), QStringLiteral("1")} << 1.0
        << false;
}

void AppearanceTest::absurdValuesAreHeldToASaneRange()
{
    QFETCH(QStringList, settings);
    QFETCH(double, textScale);
    QFETCH(bool, dark);
    QVERIFY(follow(settings));
    const DesktopAppearance appearance = m_settings->appearance();
    QCOMPARE(appearance.textScale, textScale);
    QCOMPARE(appearance.dark, dark);
    // No row asks for high contrast, so an odd value of another setting must not switch it on.
    QCOMPARE(appearance.highContrast, false);
    // And the program opens as usual, whole and on the screen.
    toolkit::FormWindow *window = showWindowNamed(QStringLiteral("Parallel"));
    QCoreApplication::processEvents();
    QVERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
    QCOMPARE(clippedCaptions(window), QStringList());
}

void AppearanceTest::slowPortalIsHeardWithoutBeingWaitedFor()
{
    // The portal answers only once the program has gone on: a reading that
    // waited for it would have given up first, or would never end.
    QVERIFY(follow({Interface, QStringLiteral("text-scaling-factor"), QStringLiteral("d"), QStringLiteral("1.25")},
                   QStringLiteral("silent-portal")));
    // follow() has built the settings and come back with the reading still open, and until the
    // answer arrives the platform's font stays.
    QVERIFY(!m_settings->hasAnswered());
    QCOMPARE(QApplication::font(), m_platformFont);
    QVERIFY(m_portal->send(QStringLiteral("answer")));
    QTRY_VERIFY(m_settings->hasAnswered());
    QCOMPARE(m_settings->appearance().textScale, 1.25);
    // The value must also have been applied to the application, not merely stored.
    QVERIFY(QApplication::font() != m_platformFont);
}

// The last two columns hold what the change asks for, not what the portal held first: with 1.25 in
// the old answer and 2 in the change, 2.0 is expected.
void AppearanceTest::changeBeforeTheFirstAnswerWins_data()
{
    QTest::addColumn<QStringList>("settings"); // as the portal holds them when it is asked
    QTest::addColumn<QString>("change");       // made while its answer is on its way
    QTest::addColumn<double>("textScale");
    QTest::addColumn<bool>("highContrast");
    QTest::addRow("high contrast switched on")
        << QStringList {Appearance, QStringLiteral("contrast"), QStringLiteral("u"), QStringLiteral("0")}
        << Appearance + QStringLiteral(" contrast u 1") << 1.0 << true;
    QTest::addRow("GNOME's high contrast switched off")
        << QStringList {Accessibility, QStringLiteral("high-contrast"), QStringLiteral("b"), QStringLiteral("true")}
        << Accessibility + QStringLiteral(" high-contrast b false") << 1.0 << false;
    QTest::addRow("text size changed") << QStringList {Interface, QStringLiteral("text-scaling-factor"),
                                                       QStringLiteral("d"), QStringLiteral("1.25")}
                                       << Interface + QStringLiteral(" text-scaling-factor d 2") << 2.0 << false;
}

void AppearanceTest::changeBeforeTheFirstAnswerWins()
{
    // A switch turned as the program starts: the portal's answer to the
    // first reading comes after the change, and is older than it.
    QFETCH(QStringList, settings);
    QFETCH(QString, change);
    QFETCH(double, textScale);
    QFETCH(bool, highContrast);
    QVERIFY(follow(settings, QStringLiteral("silent-portal")));
    QVERIFY(!m_settings->hasAnswered());
    // Without this step the change could overtake the reading. The answer would then already hold
    // the new value, and the test would pass without an outdated answer ever being sent.
    QVERIFY(m_portal->send(QStringLiteral("held"))); // the reading has reached the portal
    QVERIFY(m_portal->send(change));
    // Waits for the change to arrive ahead of the answer. Where the expected value is also the
    // default, this passes at once, and the comparisons after the answer carry the test.
    QTRY_COMPARE(m_settings->appearance().highContrast, highContrast);
    QTRY_COMPARE(m_settings->appearance().textScale, textScale);

    // Releases the answer with the values from before the change; the checks below fail if it
    // overwrites them.
    QVERIFY(m_portal->send(QStringLiteral("answer")));
    QTRY_VERIFY(m_settings->hasAnswered());
    QCOMPARE(m_settings->appearance().textScale, textScale);
    QCOMPARE(m_settings->appearance().highContrast, highContrast);
    // Each part of the look differs from the platform's exactly when its own setting does: a scale
    // of 2.0 changes the font and leaves the palette, and high contrast does the reverse.
    QCOMPARE(QApplication::font() != m_platformFont, textScale != 1.0);
    QCOMPARE(QApplication::palette() != m_platformPalette, highContrast);
}

PROGRAM_TEST_MAIN(AppearanceTest)
#include "tst_appearance.moc"
