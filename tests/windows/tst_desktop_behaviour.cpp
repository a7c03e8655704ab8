// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "program_test_main.h"
#include "application_loop.h"
#include "message_catcher.h"
#include "open_windows.h"
#include "relation_texts.h"
#include "text_view.h"

#include "ui/toolkit/show_window.h"
#include "ui/windows/parallel.h"
#include "ui/windows/perpend.h"
#include "ui/windows/select.h"

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using windows::RelationWindow;
using windows::Select;

// How the windows behave where they meet the desktop: what a written box
// shows, the focus after a menu command. The mechanisms themselves (the
// default-button marker, the menu bar from the keyboard) are the toolkit's.
class DesktopBehaviourTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void resultsShowFromTheirStart_data();
    void resultsShowFromTheirStart();
    void menuCommandByPointerLeavesTheFocusAlone_data();
    void menuCommandByPointerLeavesTheFocusAlone();
    void selectionWindowHasNoMenuToEnter();
};

void DesktopBehaviourTest::cleanup()
{
    closeEveryWindow();
}

void DesktopBehaviourTest::resultsShowFromTheirStart_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("Parallel") << QStringLiteral("Parallel");
    QTest::newRow("Perpend") << QStringLiteral("Perpend");
}

void DesktopBehaviourTest::resultsShowFromTheirStart()
{
    QFETCH(QString, window);
    auto *relation = qobject_cast<RelationWindow *>(showWindowNamed(window));
    QVERIFY(QTest::qWaitForWindowActive(relation));
    enterCoordinates(relation, {"0", "7", "0", "-1", "0", "3", "0", "-1"});

    MessageCatcher messages;
    relation->Text9->setFocus(); // even the box with the focus shows its start
    QTest::keyClick(relation->Text9, Qt::Key_End);
    QTest::mouseClick(relation->Command1, Qt::LeftButton);
    QCOMPARE(messages.take().size(), 1);
    QCOMPARE(resultTexts(relation), (QStringList {"-0.14285714285714285", "-0.3333333333333333"}));
    QVERIFY(showsTextFromStart(relation->Text9));
    QVERIFY(showsTextFromStart(relation->Text10));

    // Clear all and Default values write the coordinate boxes the same way.
    relation->Text3->setText(QString(40, QLatin1Char('9')));
    QTest::mouseClick(relation->Command3, Qt::LeftButton);
    QVERIFY(showsTextFromStart(relation->Text3));
}

void DesktopBehaviourTest::menuCommandByPointerLeavesTheFocusAlone_data()
{
    resultsShowFromTheirStart_data();
}

void DesktopBehaviourTest::menuCommandByPointerLeavesTheFocusAlone()
{
    QFETCH(QString, window);
    auto *relation = qobject_cast<RelationWindow *>(showWindowNamed(window));
    QVERIFY(QTest::qWaitForWindowActive(relation));
    relation->Text6->setFocus();

    MessageCatcher messages;
    QMenuBar *const menuBar = relation->menuBar();
    QTest::mouseClick(menuBar, Qt::LeftButton, {}, menuBar->actionGeometry(relation->mnuHelp).center());
    QCOMPARE(messages.take().size(), 1);
    reactivate(relation);
    QCOMPARE(QApplication::focusWidget(), relation->Text6);
}

void DesktopBehaviourTest::selectionWindowHasNoMenuToEnter()
{
    Select *select = toolkit::showWindow<Select>();
    QVERIFY(QTest::qWaitForWindowActive(select));
    for (Qt::Key key : {Qt::Key_Alt, Qt::Key_F10}) {
        QTest::keyClick(select->windowHandle(), key);
        QCOMPARE(QApplication::focusWidget(), select->Command1);
    }
    QCOMPARE(select->menuWidget(), nullptr);
}

PROGRAM_TEST_MAIN(DesktopBehaviourTest)
#include "tst_desktop_behaviour.moc"
