// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "program_test_main.h"
#include "application_loop.h"
#include "message_catcher.h"
#include "open_windows.h"
#include "relation_texts.h"
#include "verdict_texts.h"

#include <QPushButton>
#include <QTest>

using windows::RelationWindow;

using namespace verdict_text;

namespace {

// Drives a relation window's Calculate from outside: each data row names a window, a way to start,
// eight coordinate texts and the expected outcome. A test opens the window by name, puts a
// MessageCatcher in place, enters the texts, calculates, then compares the two result boxes and
// the single message shown. One table holds runs that reach a verdict, the other runs that fail at
// the first slope, the second slope or the product. Both go through the RelationWindow base, so
// the same steps serve Parallel and Perpend.
const QString Parallel = QStringLiteral("Parallel");
const QString Perpend = QStringLiteral("Perpend");

// The name must be one that programWindows() lists, because showWindowNamed() returns null for
// others.
RelationWindow *open(const QString &window)
{
    return programWindowOf<RelationWindow>(showWindowNamed(window));
}

// What each window shows when it opens, and the verdict of its example.
QStringList initialResults(const QString &window)
{
    // Perpend's pair multiplies to 2.5 * -0.4 = -1, the product of perpendicular slopes. Any name
    // other than Parallel gets this pair.
    return window == Parallel ? QStringList {"2.5", "2.5"} : QStringList {"2.5", "-0.4"};
}

QString exampleTitle(const QString &window)
{
    return window == Parallel ? ParallelTitle : PerpendicularTitle;
}

} // namespace

// How a relation window wires Calculate to the calculation (whose cases are
// tabled without windows, in the geometry tests): the texts it reads, the
// result text boxes it writes, and the one message box it shows, however it is started.
class CalculateTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void showsTheSlopesThenTheVerdict_data();
    void showsTheSlopesThenTheVerdict();
    void failuresStopAtTheFailingStep_data();
    void failuresStopAtTheFailingStep();
};

namespace {

// Calculate as the user starts it: the button, Enter in a text box, or the menu.
void calculate(RelationWindow *window, const QString &startedBy)
{
    // Any text other than "button" or "Enter" falls through to the menu, so a misspelt row would
    // test the menu without a warning.
    if (startedBy == QLatin1String("button"))
        QTest::mouseClick(window->Command1, Qt::LeftButton);
    else if (startedBy == QLatin1String("Enter"))
        QTest::keyClick(window->Text5, Qt::Key_Return);
    else
        window->mnuCalculate->trigger();
}

} // namespace

void CalculateTest::cleanup()
{
    closeEveryWindow();
}

void CalculateTest::showsTheSlopesThenTheVerdict_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("startedBy");
    QTest::addColumn<QStringList>("coordinates");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("title");

    // The texts run x(1), x(2), y(1), y(2) for each line: (20 - 10) / (8 - 4) = 2.5 and (20 - 12)
    // / (10 - 6) = 2.
    QTest::newRow("Parallel: line II steeper, button")
        << Parallel << "button" << QStringList {"4", "8", "10", "20", "6", "10", "12", "20"} << QStringList {"2.5", "2"}
        << NotParallelPrompt << NotParallelTitle;
    // Reading stops at the first character that does not fit a number, and text with no number
    // counts as 0. So "2abc" is 2, "1,5" is 1 and "x" is 0, giving (3 - -1) / (2 - 0) = 2 and (0 -
    // 10) / (0 - 1) = 10.
    QTest::newRow("Parallel: text around numbers, Enter")
        << Parallel << "Enter" << QStringList {"  0", "2abc", "-1", "+3", "1,5", "abc", "1e1", "x"}
        << QStringList {"2", "10"} << NotParallelPrompt << NotParallelTitle;
    // -1/3 has no exact binary form, yet its product with 3 must still count as -1.
    QTest::newRow("Perpend: 3 times -1/3 is -1, menu")
        << Perpend << "menu" << QStringList {"0", "1", "0", "3", "0", "3", "0", "-1"}
        << QStringList {"3", "-0.3333333333333333"} << PerpendicularPrompt << PerpendicularTitle;
}

void CalculateTest::showsTheSlopesThenTheVerdict()
{
    QFETCH(QString, window);
    QFETCH(QString, startedBy);
    QFETCH(QStringList, coordinates);
    QFETCH(QStringList, results);
    QFETCH(QString, prompt);
    QFETCH(QString, title);

    RelationWindow *relation = open(window);
    MessageCatcher messages;
    enterCoordinates(relation, coordinates);
    calculate(relation, startedBy);
    QCOMPARE(resultTexts(relation), results);
    const QList<ShownMessage> shown = messages.take();
    // A failed QCOMPARE returns from the test, so shown[0] is read only when there is one message.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].prompt, prompt);
    QCOMPARE(shown[0].title, title);
    QCOMPARE(shown[0].icon, QMessageBox::Information);
    // Calculate must leave the input as typed: "2abc" stays "2abc" and is not rewritten as 2.
    QCOMPARE(coordinateTexts(relation), coordinates);
}

void CalculateTest::failuresStopAtTheFailingStep_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("startedBy");
    QTest::addColumn<QStringList>("coordinates");
    QTest::addColumn<QStringList>("results"); // the text boxes start as the window opened them
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("prompt");

    const QString division = QStringLiteral(
        "Arithmetic failure: division by zero. A vertical line, with x(2) equal to x(1), has no slope.");
    const QString overflow
        = QStringLiteral("Arithmetic failure: overflow. A number or a result is too large to calculate with.");
    QTest::newRow("Parallel: all empty, button")
        << Parallel << "button" << QStringList(8, QString()) << initialResults(Parallel) << DivisionTitle << division;
    QTest::newRow("Parallel: line II vertical, menu")
        << Parallel << "menu" << QStringList {"0", "1", "0", "3", "7", "7", "1", "2"} << QStringList {"3", "2.5"}
        << DivisionTitle << division;
    // Each slope fits, 1e300 / 1e100 = 1e200 and its negative, so both are written. Their product,
    // -1e400, is beyond the range of a double, and the verdict step fails.
    QTest::newRow("Perpend: the product overflows, Enter")
        << Perpend << "Enter" << QStringList {"1e100", "2e100", "0", "1e300", "1e100", "2e100", "0", "-1e300"}
        << QStringList {"1e+200", "-1e+200"} << OverflowTitle << overflow;
}

void CalculateTest::failuresStopAtTheFailingStep()
{
    QFETCH(QString, window);
    QFETCH(QString, startedBy);
    QFETCH(QStringList, coordinates);
    QFETCH(QStringList, results);
    QFETCH(QString, title);
    QFETCH(QString, prompt);

    RelationWindow *relation = open(window);
    MessageCatcher messages;
    enterCoordinates(relation, coordinates);
    calculate(relation, startedBy);

    QCOMPARE(resultTexts(relation), results);
    QCOMPARE(coordinateTexts(relation), coordinates);
    const QList<ShownMessage> shown = messages.take();
    QCOMPARE(shown.size(), 1); // the failure report, and no verdict
    QCOMPARE(shown[0].title, title);
    QCOMPARE(shown[0].prompt, prompt);
    QCOMPARE(shown[0].icon, QMessageBox::Warning);

    // The window goes on working.
    relation->mnuDefault->trigger();
    // The default values are back, so this run must end in the window's own example verdict. The
    // earlier take() emptied the catcher, which makes the first message in the next one this
    // run's.
    relation->mnuCalculate->trigger();
    QCOMPARE(resultTexts(relation), initialResults(window));
    QCOMPARE(messages.take().constFirst().title, exampleTitle(window));
}

PROGRAM_TEST_MAIN(CalculateTest)
#include "tst_calculate.moc"
