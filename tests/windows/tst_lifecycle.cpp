// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "program_test_main.h"
#include "application_loop.h"
#include "live_objects.h"
#include "message_catcher.h"
#include "open_windows.h"

#include "ui/toolkit/show_window.h"
#include "ui/windows/parallel.h"
#include "ui/windows/perpend.h"
#include "ui/windows/select.h"

#include <QPushButton>
#include <QTest>

using windows::Parallel;
using windows::Perpend;
using windows::RelationWindow;
using windows::Select;

namespace {

enum class CloseBy { CloseButton, CloseItem, CloseBox };

RelationWindow *openFromSelect(Select *select, bool parallel)
{
    if (parallel)
        return openedBy<Parallel>(select->Command2);
    return openedBy<Perpend>(select->Command1);
}

void closeBy(RelationWindow *window, CloseBy way)
{
    switch (way) {
    case CloseBy::CloseButton:
        QTest::mouseClick(window->Command4, Qt::LeftButton);
        break;
    case CloseBy::CloseItem:
        window->mnuClose->trigger();
        break;
    case CloseBy::CloseBox:
        window->form()->windowHandle()->close();
        break;
    }
}

} // namespace

// Opening and closing the relation windows over and over leaves nothing behind.
class LifecycleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void openingAndClosingLeavesNothingBehind_data();
    void openingAndClosingLeavesNothingBehind();
};

void LifecycleTest::initTestCase()
{
    LiveObjects::start();
}

void LifecycleTest::openingAndClosingLeavesNothingBehind_data()
{
    QTest::addColumn<bool>("parallel");
    QTest::newRow("Parallel") << true;
    QTest::newRow("Perpend") << false;
}

void LifecycleTest::openingAndClosingLeavesNothingBehind()
{
    QFETCH(bool, parallel);
    MessageCatcher messages;
    WindowPointer<Select> select = toolkit::showWindow<Select>();

    const auto cycle = [&](int i) {
        RelationWindow *window = openFromSelect(select, parallel);
        QVERIFY(window != nullptr);
        if (i % 50 == 0) {
            window->mnuCalculate->trigger(); // a verdict message box comes and goes too
            window->mnuHelp->trigger();
        }
        WindowPointer<RelationWindow> guarded = window;
        closeBy(window, static_cast<CloseBy>(i % 3));
        releaseClosedWindows();
        QVERIFY(guarded.isNull());
    };

    // Qt builds some things once, on first use (styles, accessibility, fonts).
    for (int i = 0; i < 3; ++i)
        cycle(i);
    QCoreApplication::processEvents();
    messages.take();
    const long objectsBefore = LiveObjects::count();
    const qsizetype widgetsBefore = QApplication::allWidgets().size();

    for (int i = 0; i < 1000; ++i) {
        cycle(i);
        if (QTest::currentTestFailed())
            return;
    }
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::allWidgets().size(), widgetsBefore);
    QCOMPARE(LiveObjects::count(), objectsBefore);
    QCOMPARE(messages.take().size(), 2 * 1000 / 50);

    select->form()->close();
    releaseClosedWindows();
}

PROGRAM_TEST_MAIN(LifecycleTest)
#include "tst_lifecycle.moc"
