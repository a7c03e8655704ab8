// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "program_test_main.h"
#include "application_loop.h"
#include "message_catcher.h"
#include "verdict_texts.h"
#include "open_windows.h"

#include "ui/toolkit/operations.h"
#include "ui/toolkit/show_window.h"
#include "ui/windows/parallel.h"
#include "ui/windows/perpend.h"
#include "ui/windows/select.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <array>

using windows::Parallel;
using windows::Perpend;
using windows::Select;

using namespace verdict_text;

namespace {

// Runs the program from its first window until the application quits, and checks that it ends when
// its last window closes. init() shows the selection window; a test then hands
// runUntilApplicationQuits() a callback that clicks, opens and closes windows, while a QSignalSpy
// counts lastWindowClosed. The message catcher collects the message boxes raised on the way, and
// their titles are compared in the order shown. Closer names the windows as plain values, so that
// their closing order can be permuted.
enum class Closer { SelectWindow, ParallelWindow, PerpendWindow };

// Looks the window up at the moment of closing, so no pointer is kept from one round to the next.
// value(0) gives null when no visible window of the class is left.
toolkit::Window *windowFor(Closer closer)
{
    switch (closer) {
    case Closer::SelectWindow:
        return openWindows<Select>().value(0);
    case Closer::ParallelWindow:
        return openWindows<Parallel>().value(0);
    case Closer::PerpendWindow:
        return openWindows<Perpend>().value(0);
    }
    return nullptr;
}

} // namespace

// The program's life from its first window to its end.
class ApplicationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void closeEndsTheProgramWhenSelectIsAlone();
    void closeBoxEndsTheProgramWhenSelectIsAlone();
    void programEndsWithTheLastWindowInEveryOrder();
    void relationWindowWorksOnAfterSelectCloses_data();
    void relationWindowWorksOnAfterSelectCloses();

private:
    MessageCatcher *m_messages = nullptr;
};

// Qt Test calls this before each test function and each data row, so every run starts with a new
// catcher and the selection window showing.
void ApplicationTest::init()
{
    m_messages = new MessageCatcher;
    toolkit::showWindow<Select>();
}

void ApplicationTest::cleanup()
{
    // The windows close while the catcher still exists, so it is deleted last.
    closeEveryWindow();
    delete m_messages;
}

void ApplicationTest::closeEndsTheProgramWhenSelectIsAlone()
{
    QVERIFY(runUntilApplicationQuits([] { QTest::mouseClick(openWindows<Select>()[0]->Command3, Qt::LeftButton); }));
    QVERIFY(openWindows<Select>().isEmpty());
}

void ApplicationTest::closeBoxEndsTheProgramWhenSelectIsAlone()
{
    // Closes through the native window handle instead of Command3, so this path does not depend on
    // the button's own wiring.
    QVERIFY(runUntilApplicationQuits([] { openWindows<Select>()[0]->form()->windowHandle()->close(); }));
}

void ApplicationTest::programEndsWithTheLastWindowInEveryOrder()
{
    std::array order = {Closer::SelectWindow, Closer::ParallelWindow, Closer::PerpendWindow};
    // next_permutation steps upwards and reports found as false once it wraps round to the sorted
    // order. Starting from sorted order therefore gives all 3! = 6 closing orders.
    std::ranges::sort(order);
    do {
        // The round before has closed the selection window, so it is shown again here.
        toolkit::showWindow<Select>();
        // A new spy each round starts its count at 0, which lets the check below expect exactly 1.
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        QStringList verdicts;
        const bool quit = runUntilApplicationQuits([&] {
            Select *select = openWindows<Select>()[0];
            QTest::mouseClick(select->Command1, Qt::LeftButton);
            QTest::mouseClick(select->Command2, Qt::LeftButton);
            // Perpend calculates before Parallel, which fixes the order of the two verdict titles
            // compared below.
            QTest::mouseClick(openWindows<Perpend>()[0]->Command1, Qt::LeftButton);
            QTest::mouseClick(openWindows<Parallel>()[0]->Command1, Qt::LeftButton);
            for (const ShownMessage &shown : m_messages->take())
                verdicts << shown.title;

            for (std::size_t i = 0; i < order.size(); ++i) {
                toolkit::closeWindow(windowFor(order[i]));
                // Lets the events that the closing queued be handled before the signal count is
                // read.
                QCoreApplication::processEvents();
                // Only the last one ends the program.
                if (i + 1 < order.size() && lastClosed.count() != 0)
                    return;
            }
        });
        QVERIFY(quit);
        QCOMPARE(lastClosed.count(), 1);
        QCOMPARE(verdicts, (QStringList {PerpendicularTitle, ParallelTitle}));
    } while (std::ranges::next_permutation(order).found);
}

void ApplicationTest::relationWindowWorksOnAfterSelectCloses_data()
{
    QTest::addColumn<bool>("parallel");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("Parallel") << true << ParallelTitle;
    QTest::newRow("Perpend") << false << PerpendicularTitle;
}

void ApplicationTest::relationWindowWorksOnAfterSelectCloses()
{
    QFETCH(bool, parallel);
    QFETCH(QString, verdict);

    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    QStringList titles;
    const bool quit = runUntilApplicationQuits([&] {
        Select *select = openWindows<Select>()[0];
        // The flag picks the button as well as the class: Command2 opens Parallel, Command1 opens
        // Perpend.
        QTest::mouseClick(parallel ? select->Command2 : select->Command1, Qt::LeftButton);
        QTest::mouseClick(select->Command3, Qt::LeftButton);
        QCoreApplication::processEvents();
        // The two window classes do not convert to each other, so one branch is cast to their
        // common base to give the conditional a type.
        windows::RelationWindow *window
            = parallel ? static_cast<windows::RelationWindow *>(openWindows<Parallel>()[0]) : openWindows<Perpend>()[0];

        // A failure report and a verdict come and go; neither message box counts as a window.
        window->Text1->setText(QStringLiteral("8"));
        QTest::mouseClick(window->Command1, Qt::LeftButton);
        window->mnuDefault->trigger();
        // Enter in a text box works the default button, Command1. The default values are back by
        // now, so this run ends in the verdict.
        QTest::keyClick(window->Text5, Qt::Key_Return);
        QCoreApplication::processEvents();
        for (const ShownMessage &shown : m_messages->take())
            titles << shown.title;
        if (lastClosed.count() == 0)
            QTest::mouseClick(window->Command4, Qt::LeftButton);
    });
    QVERIFY(quit);
    QCOMPARE(titles, (QStringList {"Arithmetic Error: Division by Zero", verdict}));
    QCOMPARE(lastClosed.count(), 1);
}

PROGRAM_TEST_MAIN(ApplicationTest)
#include "tst_application.moc"
