// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "program_test_main.h"
#include "application_loop.h"
#include "message_catcher.h"
#include "open_windows.h"
#include "relation_texts.h"
#include "verdict_texts.h"

#include "ui/toolkit/show_window.h"
#include "ui/windows/parallel.h"
#include "ui/windows/perpend.h"
#include "ui/windows/select.h"

#include <QClipboard>
#include <QPushButton>
#include <QTest>

using windows::Parallel;
using windows::Perpend;
using windows::RelationWindow;
using windows::Select;

using namespace verdict_text;

namespace {

// The NUL is appended as a QChar of its own because QString::fromUtf8 on a plain char pointer
// stops at the first NUL, so one written inside either argument would cut the text short.
// withNul("5", "7") gives three characters: 5, NUL, 7.
QString withNul(const char *before, const char *after)
{
    return QString::fromUtf8(before) + QChar(u'\0') + QString::fromUtf8(after);
}

} // namespace

// Text no user should type, in every coordinate text box of both relation windows.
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
    WindowPointer<Select> m_select;
};

void HostileInputTest::init()
{
    m_select = toolkit::showWindow<Select>();
    // Qt Test calls init() again for each data row, so a row never depends on what the row before
    // it typed. Command1 opens Perpend and Command2 opens Parallel; the tests below then pick both
    // up through openWindows().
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
    // No results are listed in the table. The test calculates once with the strange text and once
    // with this number, and the two outcomes must match.
    QTest::addColumn<QString>("readsAs"); // the plain number the text must read as

    // clang-format off
    QTest::newRow("control characters first")     << QStringLiteral("\x01\x1b[5")                 << "0";
    QTest::newRow("control characters after")     << QStringLiteral("5\x07\x08")                  << "5";
    // Reading stops at the NUL, so the 5 behind it does not count and the text reads as a box
    // without a number, 0.
    QTest::newRow("NUL first")                    << withNul("", "5")                             << "0";
    QTest::newRow("NUL inside")                   << withNul("5", "7")                            << "5";
    QTest::newRow("lone high surrogate")          << QString(QChar(0xD800)) + QStringLiteral("5") << "0";
    QTest::newRow("lone low surrogate first")     << QString(QChar(0xDC00)) + QStringLiteral("5") << "0";
    QTest::newRow("lone high surrogate inside")   << QStringLiteral("5") + QChar(0xD800) + "7"   << "5";
    QTest::newRow("lone low surrogate inside")    << QStringLiteral("5") + QChar(0xDC00) + "7"   << "5";
    QTest::newRow("lone high surrogate after")    << QStringLiteral("5") + QChar(0xDBFF)          << "5";
    QTest::newRow("lone low surrogate after")     << QStringLiteral("5") + QChar(0xDC00)          << "5";
    QTest::newRow("surrogates reversed inside")   << QStringLiteral("5") + QChar(0xDC00) + QChar(0xD800) + "7" << "5";
    // A sign with no digit directly behind it reads as 0, not as -7: the surrogates end the number
    // before the 7 is reached.
    QTest::newRow("two high surrogates inside")   << QStringLiteral("-") + QChar(0xD800) + QChar(0xD800) + "7" << "0";
    QTest::newRow("right-to-left mark first")     << QStringLiteral("\u200F5")                    << "0";
    QTest::newRow("right-to-left override after") << QStringLiteral("3\u202E1")                   << "3";
    QTest::newRow("emoji")                        << QStringLiteral("\U0001F600")                 << "0";
    QTest::newRow("emoji after")                  << QStringLiteral("7\U0001F600")                << "7";
    QTest::newRow("full-width digits")            << QStringLiteral("\uFF15")                     << "0";
    QTest::newRow("full-width after")             << QStringLiteral("1\uFF15")                    << "1";
    QTest::newRow("Arabic-Indic digit")           << QStringLiteral("\u0663")                     << "0";
    QTest::newRow("no-break space first")         << QStringLiteral("\u00A05")                    << "0";
    QTest::newRow("minus sign, not hyphen")       << QStringLiteral("\u22125")                    << "0";
    // Tabs before a number are skipped, unlike the newline in the next row, which ends the reading
    // before the 9.
    QTest::newRow("tabs first")                   << QStringLiteral("\t\t3")                      << "3";
    QTest::newRow("newline")                      << QStringLiteral("\n9")                        << "0";
    // clang-format on
}

void HostileInputTest::strangeTextsReadAsTheRulesSay()
{
    QFETCH(QString, text);
    QFETCH(QString, readsAs);

    MessageCatcher messages;
    // What Calculate shows with one text box holding the given text: the results
    // and the title of the message box it opens.
    const auto calculateWith = [&messages](RelationWindow *window, int box, const QString &boxText) {
        // Default values come first so that only one box is strange at a time. Without this, the
        // text from the previous round would stay in its box while the next box is tested.
        window->mnuDefault->trigger();
        QStringList coordinates = coordinateTexts(window);
        coordinates[box] = boxText;
        enterCoordinates(window, coordinates);
        // Marks both result boxes, since Default values leaves them alone. A calculation that
        // writes no result then shows "before" instead of the results of the previous run.
        window->Text9->setText(QStringLiteral("before"));
        window->Text10->setText(QStringLiteral("before"));
        window->mnuCalculate->trigger();
        const QList<ShownMessage> shown = messages.take();
        // A count other than one takes the place of the title, for example "0 boxes", so a missing
        // or an extra message box enters the comparison as well.
        const QString title = shown.size() == 1 ? shown[0].title : QStringLiteral("%1 boxes").arg(shown.size());
        // Calculate may not tidy up what was typed. The single entry returned here can't equal an
        // ordinary outcome, which also holds the result texts.
        if (coordinateTexts(window) != coordinates)
            return QStringList {QStringLiteral("the typed text changed")};
        return resultTexts(window) << title;
    };

    // In every text box of both windows, just as the plain number it reads as.
    for (RelationWindow *window : {static_cast<RelationWindow *>(openWindows<Parallel>().value(0)),
                                   static_cast<RelationWindow *>(openWindows<Perpend>().value(0))}) {
        // The box number is the index into the coordinate list: 0 to 3 belong to line I, 4 to 7 to
        // line II.
        for (int box = 0; box < 8; ++box)
            QCOMPARE(calculateWith(window, box, text), calculateWith(window, box, readsAs));
    }
}

void HostileInputTest::pastesOfMegabytesIntoTheUnlimitedBox()
{
    MessageCatcher messages;
    Parallel *window = openWindows<Parallel>().value(0);

    // y(1) of line I: 3, then four million more digits.
    const QString longNumber = QStringLiteral("3.") + QString(4'000'000, QLatin1Char('0')) + QStringLiteral("1");
    // The box is emptied first, so the paste is the whole text and its length can be compared
    // exactly.
    window->Text3->clear();
    QGuiApplication::clipboard()->setText(longNumber);
    window->Text3->setFocus();
    QTest::keySequence(window->Text3, QKeySequence::Paste);
    // All 4,000,003 characters must have arrived. A length limit on the box would cut the paste,
    // and the results below could still come out right.
    QCOMPARE(window->Text3->text().size(), longNumber.size());
    QTest::mouseClick(window->Command1, Qt::LeftButton);
    QCOMPARE(resultTexts(window), (QStringList {"4.25", "2.5"}));
    QCOMPARE(messages.take().value(0).title, NotParallelTitle);

    // Four million nines are far beyond the double range.
    const QString hugeNumber(4'000'000, QLatin1Char('9'));
    // Selecting everything makes the paste replace the long number instead of being added to it.
    window->Text3->selectAll();
    QGuiApplication::clipboard()->setText(hugeNumber);
    QTest::keySequence(window->Text3, QKeySequence::Paste);
    QTest::mouseClick(window->Command1, Qt::LeftButton);
    QCOMPARE(messages.take().value(0).title, QStringLiteral("Arithmetic Error: Overflow"));
    QCOMPARE(window->Text3->text(), hugeNumber);
}

// The last row needs care when changed: each slope must fit a double while their product does not.
// Here they are 1e300 / 1e100 = 1e200 and -1e200, and the product -1e400 is out of range.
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
    const auto boxes = window->coordinateBoxes();
    for (const QStringList &row : rows) {
        for (int i = 0; i < 8; ++i) {
            boxes[i]->clear();
            // Real key events are used rather than setText(), so whatever the box does with typed
            // keys applies to these texts too.
            QTest::keyClicks(boxes[i], row[i]);
        }
        QTest::keyClick(window->Text4, Qt::Key_Return);
        const QString title = messages.take().value(0).title;
        // With no message box, value(0) yields an empty title, which fails this check too. The
        // title is printed on failure because it tells which error came instead.
        QVERIFY2(title.startsWith(QStringLiteral("Arithmetic Error")), qPrintable(title));
        QCOMPARE(coordinateTexts(window), row);
    }
    // After four failures in a row the same window must still work: the default slopes 2.5 and
    // -0.4 multiply to -1, the mark of perpendicular lines.
    QTest::mouseClick(window->Command3, Qt::LeftButton);
    QTest::mouseClick(window->Command1, Qt::LeftButton);
    QCOMPARE(messages.take().value(0).title, PerpendicularTitle);
}

PROGRAM_TEST_MAIN(HostileInputTest)
#include "tst_hostile_input.moc"
