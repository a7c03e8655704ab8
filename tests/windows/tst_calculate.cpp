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

const QString Parallel = QStringLiteral("Parallel");
const QString Perpend = QStringLiteral("Perpend");

RelationWindow *open(const QString &window)
{
    return qobject_cast<RelationWindow *>(showWindowNamed(window));
}

// What each window shows when it opens, and the verdict of its example.
QStringList initialResults(const QString &window)
{
    return window == Parallel ? QStringList {"2.5", "2.5"} : QStringList {"2.5", "-0.4"};
}

QString exampleTitle(const QString &window)
{
    return window == Parallel ? ParallelTitle : PerpendicularTitle;
}

} // namespace

// Calculate in both relation windows: the slopes it writes and the box it
// shows, or where it stops when a step fails.
class CalculateTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void verdicts_data();
    void verdicts();
    void failuresStopAtTheFailingStep_data();
    void failuresStopAtTheFailingStep();
};

void CalculateTest::cleanup()
{
    closeEveryWindow();
}

void CalculateTest::verdicts_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("coordinates");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("title");

    QTest::newRow("Parallel: line II steeper") << Parallel << QStringList {"4", "8", "10", "20", "6", "10", "12", "20"}
                                               << QStringList {"2.5", "2"} << NotParallelPrompt << NotParallelTitle;
    QTest::newRow("Parallel: 0.3 / 0.1 is not 3")
        << Parallel << QStringList {"0", "0.1", "0", "0.3", "0", "1", "0", "3"}
        << QStringList {"2.9999999999999996", "3"} << NotParallelPrompt << NotParallelTitle;
    QTest::newRow("Parallel: horizontal, entered both ways")
        << Parallel << QStringList {"1", "5", "3", "3", "5", "1", "7", "7"} << QStringList {"0", "0"} << ParallelPrompt
        << ParallelTitle;
    QTest::newRow("Parallel: points exchanged") << Parallel << QStringList {"8", "4", "20", "10", "6", "10", "12", "22"}
                                                << QStringList {"2.5", "2.5"} << ParallelPrompt << ParallelTitle;
    QTest::newRow("Parallel: text around numbers")
        << Parallel << QStringList {"  0", "2abc", "-1", "+3", "1,5", "abc", "1e1", "x"} << QStringList {"2", "10"}
        << NotParallelPrompt << NotParallelTitle;
    QTest::newRow("Parallel: exponent notation")
        << Parallel << QStringList {"0", "1e-10", "0", "1e10", "0", "1", "0", "1e20"}
        << QStringList {"100000000000000000000", "100000000000000000000"} << ParallelPrompt << ParallelTitle;
    QTest::newRow("Perpend: default example")
        << Perpend << QStringList {"4", "8", "10", "20", "6", "16", "12", "8"} << QStringList {"2.5", "-0.4"}
        << PerpendicularPrompt << PerpendicularTitle;
    QTest::newRow("Perpend: line II changed")
        << Perpend << QStringList {"4", "8", "10", "20", "6", "16", "12", "10"} << QStringList {"2.5", "-0.2"}
        << NotPerpendicularPrompt << NotPerpendicularTitle;
    QTest::newRow("Perpend: 1/49 times -49 is not -1")
        << Perpend << QStringList {"0", "49", "0", "1", "0", "1", "0", "-49"}
        << QStringList {"0.02040816326530612", "-49"} << NotPerpendicularPrompt << NotPerpendicularTitle;
    QTest::newRow("Perpend: 3 times -1/3 is -1")
        << Perpend << QStringList {"0", "1", "0", "3", "0", "3", "0", "-1"} << QStringList {"3", "-0.3333333333333333"}
        << PerpendicularPrompt << PerpendicularTitle;
    QTest::newRow("Perpend: horizontal and steep")
        << Perpend << QStringList {"1", "5", "3", "3", "0", "1", "0", "1e22"} << QStringList {"0", "1e+22"}
        << NotPerpendicularPrompt << NotPerpendicularTitle;
}

void CalculateTest::verdicts()
{
    QFETCH(QString, window);
    QFETCH(QStringList, coordinates);
    QFETCH(QStringList, results);
    QFETCH(QString, prompt);
    QFETCH(QString, title);

    RelationWindow *relation = open(window);
    MessageCatcher messages;
    enterCoordinates(relation, coordinates);
    QTest::mouseClick(relation->Command1, Qt::LeftButton);
    QCOMPARE(resultTexts(relation), results);
    const QList<ShownMessage> shown = messages.take();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].prompt, prompt);
    QCOMPARE(shown[0].title, title);
    QCOMPARE(shown[0].icon, QMessageBox::Information);
    QCOMPARE(coordinateTexts(relation), coordinates);
}

void CalculateTest::failuresStopAtTheFailingStep_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("coordinates");
    QTest::addColumn<QStringList>("results"); // the boxes start as the window opened them
    QTest::addColumn<QString>("title");

    QTest::newRow("Parallel: all empty, 0 / 0")
        << Parallel << QStringList(8, QString()) << initialResults(Parallel) << DivisionTitle;
    QTest::newRow("Parallel: line I vertical") << Parallel << QStringList {"5", "5", "1", "2", "6", "10", "12", "22"}
                                               << initialResults(Parallel) << DivisionTitle;
    QTest::newRow("Parallel: reading overflows")
        << Parallel << QStringList {"4", "8", "10", "20", "6", "10", "1e999", "22"} << initialResults(Parallel)
        << OverflowTitle;
    QTest::newRow("Parallel: line II vertical") << Parallel << QStringList {"0", "1", "0", "3", "7", "7", "1", "2"}
                                                << QStringList {"3", "2.5"} << DivisionTitle;
    QTest::newRow("Parallel: line II too steep")
        << Parallel << QStringList {"0", "1", "0", "3", "0", "1e-300", "0", "1e300"} << QStringList {"3", "2.5"}
        << OverflowTitle;
    // Only the perpendicular test can fail itself: both slopes are shown.
    QTest::newRow("Perpend: the product overflows")
        << Perpend << QStringList {"1e100", "2e100", "0", "1e300", "1e100", "2e100", "0", "-1e300"}
        << QStringList {"1e+200", "-1e+200"} << OverflowTitle;
}

void CalculateTest::failuresStopAtTheFailingStep()
{
    QFETCH(QString, window);
    QFETCH(QStringList, coordinates);
    QFETCH(QStringList, results);
    QFETCH(QString, title);

    RelationWindow *relation = open(window);
    MessageCatcher messages;
    enterCoordinates(relation, coordinates);
    QTest::mouseClick(relation->Command1, Qt::LeftButton);

    QCOMPARE(resultTexts(relation), results);
    QCOMPARE(coordinateTexts(relation), coordinates);
    const QList<ShownMessage> shown = messages.take();
    QCOMPARE(shown.size(), 1); // the failure report, and no verdict
    QCOMPARE(shown[0].title, title);
    QCOMPARE(shown[0].icon, QMessageBox::Warning);

    // The window goes on working.
    relation->mnuDefault->trigger();
    relation->mnuCalculate->trigger();
    QCOMPARE(resultTexts(relation), initialResults(window));
    QCOMPARE(messages.take().constFirst().title, exampleTitle(window));
}

PROGRAM_TEST_MAIN(CalculateTest)
#include "tst_calculate.moc"
