// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "application_loop.h"
#include "message_catcher.h"
#include "open_windows.h"
#include "relation_texts.h"

#include "geometry/arithmetic_error.h"
#include "geometry/line_tests.h"
#include "geometry/number_text.h"
#include "ui/toolkit/operations.h"
#include "ui/toolkit/show_window.h"
#include "ui/windows/parallel.h"
#include "ui/windows/perpend.h"
#include "ui/windows/select.h"

#include <QClipboard>
#include <QPushButton>
#include <QTest>

#include <array>
#include <optional>

using windows::Parallel;
using windows::Perpend;
using windows::RelationWindow;
using windows::Select;

namespace {

// What a calculation should end in: both result texts and the box shown.
struct Outcome
{
    QStringList results;
    QString title;
};

// The outcome the number core gives for these coordinates, starting from
// the given result texts.
Outcome expectedOutcome(const std::array<double, 8> &c, QStringList results, geometry::RelationKind kind)
{
    try {
        const double slopeI = geometry::slopeOf({c[0], c[1], c[2], c[3]});
        results[0] = toolkit::toQString(geometry::formatNumber(slopeI));
        const double slopeII = geometry::slopeOf({c[4], c[5], c[6], c[7]});
        results[1] = toolkit::toQString(geometry::formatNumber(slopeII));
        const bool holds = kind == geometry::RelationKind::Parallel ? geometry::testParallel(slopeI, slopeII)
                                                                    : geometry::testPerpendicular(slopeI, slopeII);
        return {results, toolkit::toQString(geometry::verdictMessage(kind, holds).title)};
    } catch (const geometry::ArithmeticError &error) {
        return {results,
                error.kind() == geometry::ArithmeticError::Kind::Overflow
                    ? QStringLiteral("Arithmetic Error: Overflow")
                    : QStringLiteral("Arithmetic Error: Division by Zero")};
    }
}

QString withNul(const char *before, const char *after)
{
    return QString::fromUtf8(before) + QChar(u'\0') + QString::fromUtf8(after);
}

} // namespace

// Text no user should type, in every coordinate box of both relation windows.
class HostileInputTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void strangeTextsReadAsTheRulesSay_data();
    void strangeTextsReadAsTheRulesSay();
    void pastesOfMegabytesIntoTheUnlimitedBox();
    void typedTextSurvivesEveryFailure();

private:
    QPointer<Select> m_select;
};

void HostileInputTest::init()
{
    m_select = toolkit::showWindow<Select>();
    QTest::mouseClick(m_select->Command1, Qt::LeftButton);
    QTest::mouseClick(m_select->Command2, Qt::LeftButton);
}

void HostileInputTest::cleanup()
{
    closeEveryWindow();
}

void HostileInputTest::strangeTextsReadAsTheRulesSay_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value"); // what the box must read as

    QTest::newRow("control characters first") << QStringLiteral("\x01\x1b[5") << 0.0;
    QTest::newRow("control characters after") << QStringLiteral("5\x07\x08") << 5.0;
    QTest::newRow("NUL first") << withNul("", "5") << 0.0;
    QTest::newRow("NUL inside") << withNul("5", "7") << 5.0;
    QTest::newRow("lone high surrogate") << QString(QChar(0xD800)) + QStringLiteral("5") << 0.0;
    QTest::newRow("lone low surrogate after") << QStringLiteral("5") + QChar(0xDC00) << 5.0;
    QTest::newRow("right-to-left mark first") << QStringLiteral("\u200F5") << 0.0;
    QTest::newRow("right-to-left override after") << QStringLiteral("3\u202E1") << 3.0;
    QTest::newRow("emoji") << QStringLiteral("\U0001F600") << 0.0;
    QTest::newRow("emoji after") << QStringLiteral("7\U0001F600") << 7.0;
    QTest::newRow("full-width digits") << QStringLiteral("\uFF15") << 0.0;
    QTest::newRow("full-width after") << QStringLiteral("1\uFF15") << 1.0;
    QTest::newRow("Arabic-Indic digit") << QStringLiteral("\u0663") << 0.0;
    QTest::newRow("no-break space first") << QStringLiteral("\u00A05") << 0.0;
    QTest::newRow("minus sign, not hyphen") << QStringLiteral("\u22125") << 0.0;
    QTest::newRow("tabs first") << QStringLiteral("\t\t3") << 3.0;
    QTest::newRow("newline") << QStringLiteral("\n9") << 0.0;
}

void HostileInputTest::strangeTextsReadAsTheRulesSay()
{
    QFETCH(QString, text);
    QFETCH(double, value);

    MessageCatcher messages;
    const QList<RelationWindow *> windows = {openWindows<Parallel>().value(0), openWindows<Perpend>().value(0)};
    for (RelationWindow *window : windows) {
        const auto kind
            = window == windows[0] ? geometry::RelationKind::Parallel : geometry::RelationKind::Perpendicular;
        for (int box = 0; box < 8; ++box) {
            window->mnuDefault->trigger();
            QStringList coordinates = coordinateTexts(window);
            std::array<double, 8> values {};
            for (int i = 0; i < 8; ++i)
                values[i] = coordinates[i].toDouble();
            coordinates[box] = text;
            values[box] = value;
            enterCoordinates(window, coordinates);

            const Outcome expected = expectedOutcome(values, resultTexts(window), kind);
            window->mnuCalculate->trigger();
            const QList<ShownMessage> shown = messages.take();
            QCOMPARE(shown.size(), 1);
            QCOMPARE(shown[0].title, expected.title);
            QCOMPARE(resultTexts(window), expected.results);
            QCOMPARE(coordinateTexts(window), coordinates);
        }
    }
}

void HostileInputTest::pastesOfMegabytesIntoTheUnlimitedBox()
{
    MessageCatcher messages;
    Parallel *window = openWindows<Parallel>().value(0);

    // y(1) of line I: 3, then four million more digits.
    const QString longNumber = QStringLiteral("3.") + QString(4'000'000, QLatin1Char('0')) + QStringLiteral("1");
    window->Text3->clear();
    QGuiApplication::clipboard()->setText(longNumber);
    window->Text3->setFocus();
    QTest::keySequence(window->Text3, QKeySequence::Paste);
    QCOMPARE(window->Text3->text().size(), longNumber.size());
    QTest::mouseClick(window->Command1, Qt::LeftButton);
    QCOMPARE(resultTexts(window), (QStringList {"4.25", "2.5"}));
    QCOMPARE(messages.take().value(0).title, QStringLiteral("Lines NOT Parallel."));

    // Four million nines are far beyond the double range.
    const QString hugeNumber(4'000'000, QLatin1Char('9'));
    window->Text3->selectAll();
    QGuiApplication::clipboard()->setText(hugeNumber);
    QTest::keySequence(window->Text3, QKeySequence::Paste);
    QTest::mouseClick(window->Command1, Qt::LeftButton);
    QCOMPARE(messages.take().value(0).title, QStringLiteral("Arithmetic Error: Overflow"));
    QCOMPARE(window->Text3->text(), hugeNumber);

    // The limited boxes keep their first 8 characters of a paste.
    window->Text1->clear();
    window->Text1->setFocus();
    QTest::keySequence(window->Text1, QKeySequence::Paste);
    QCOMPARE(window->Text1->text(), QStringLiteral("99999999"));
}

void HostileInputTest::typedTextSurvivesEveryFailure()
{
    MessageCatcher messages;
    Perpend *window = openWindows<Perpend>().value(0);
    // Each row is typed key by key; each calculation fails differently.
    const QList<QStringList> rows = {
        {"5", "5", "1", "2", "6", "16", "12", "8"},                        // line I vertical
        {"4", "8", "10", "20", "-1", "-1", "0", "0"},                      // line II a point
        {"4", "8", "1e999999", "20", "6", "16", "12", "8"},                // reading overflows
        {"1e100", "2e100", "0", "1e300", "1e100", "2e100", "0", "-1e300"}, // the product overflows
    };
    QLineEdit *const boxes[] = {window->Text1, window->Text2, window->Text3, window->Text4,
                                window->Text5, window->Text6, window->Text7, window->Text8};
    for (const QStringList &row : rows) {
        for (int i = 0; i < 8; ++i) {
            boxes[i]->clear();
            QTest::keyClicks(boxes[i], row[i]);
        }
        QTest::keyClick(window->Text4, Qt::Key_Return);
        QCOMPARE(messages.take().value(0).title.startsWith(QStringLiteral("Arithmetic Error")), true);
        QCOMPARE(coordinateTexts(window), row);
    }
    QTest::mouseClick(window->Command3, Qt::LeftButton);
    QTest::mouseClick(window->Command1, Qt::LeftButton);
    QCOMPARE(messages.take().value(0).title, QStringLiteral("Lines are Perpendicular."));
}

QTEST_MAIN(HostileInputTest)
#include "tst_hostile_input.moc"
