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

#include <QAccessible>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using windows::RelationWindow;
using windows::Select;

// How the windows behave where they meet the desktop: what a written text box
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
    void menuKeysActOnTheActiveWindowsBarAlone_data();
    void menuKeysActOnTheActiveWindowsBarAlone();
    void menuItemsForAMessageBoxHandTheFocusToIt_data();
    void menuItemsForAMessageBoxHandTheFocusToIt();
};

void DesktopBehaviourTest::cleanup()
{
    closeEveryWindow();
}

void DesktopBehaviourTest::resultsShowFromTheirStart_data()
{
    QTest::addColumn<QString>("window");
    for (const QString &window : windowNames(true))
        QTest::newRow(qPrintable(window)) << window;
}

void DesktopBehaviourTest::resultsShowFromTheirStart()
{
    QFETCH(QString, window);
    auto *relation = programWindowOf<RelationWindow>(showWindowNamed(window));
    QVERIFY(QTest::qWaitForWindowActive(relation->form()));
    enterCoordinates(relation, {"0", "7", "0", "-1", "0", "3", "0", "-1"});

    MessageCatcher messages;
    relation->Text9->setFocus(); // even the text box with the focus shows its start
    QTest::keyClick(relation->Text9, Qt::Key_End);
    QTest::mouseClick(relation->Command1, Qt::LeftButton);
    QCOMPARE(messages.take().size(), 1);
    QCOMPARE(resultTexts(relation), (QStringList {"-0.14285714285714285", "-0.3333333333333333"}));
    QVERIFY(showsTextFromStart(relation->Text9));
    QVERIFY(showsTextFromStart(relation->Text10));

    // Clear all and Default values write the coordinate text boxes the same way.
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
    auto *relation = programWindowOf<RelationWindow>(showWindowNamed(window));
    QVERIFY(QTest::qWaitForWindowActive(relation->form()));
    relation->Text6->setFocus();

    MessageCatcher messages;
    QMenuBar *const menuBar = relation->form()->menuBar();
    QTest::mouseClick(menuBar, Qt::LeftButton, {}, menuBar->actionGeometry(relation->mnuHelp).center());
    QCOMPARE(messages.take().size(), 1);
    reactivate(relation->form());
    QCOMPARE(QApplication::focusWidget(), relation->Text6);
}

void DesktopBehaviourTest::selectionWindowHasNoMenuToEnter()
{
    Select *select = toolkit::showWindow<Select>();
    QVERIFY(QTest::qWaitForWindowActive(select->form()));
    for (Qt::Key key : {Qt::Key_Alt, Qt::Key_F10}) {
        QTest::keyClick(select->form()->windowHandle(), key);
        QCOMPARE(QApplication::focusWidget(), select->Command1);
    }
    QCOMPARE(select->form()->menuWidget(), nullptr);
}

void DesktopBehaviourTest::menuKeysActOnTheActiveWindowsBarAlone_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("F10") << Qt::Key_F10;
    QTest::newRow("Alt") << Qt::Key_Alt;
}

void DesktopBehaviourTest::menuKeysActOnTheActiveWindowsBarAlone()
{
    // Both relation windows open, each with its bar: the key enters the bar
    // of the window it is pressed in, and Esc leaves it, whichever is active.
    QFETCH(Qt::Key, key);
    Select *select = toolkit::showWindow<Select>();
    auto *parallel = openedBy<windows::Parallel>(select->Command2);
    auto *perpend = openedBy<windows::Perpend>(select->Command1);
    QVERIFY(parallel != nullptr && perpend != nullptr);
    for (RelationWindow *active : {static_cast<RelationWindow *>(perpend), static_cast<RelationWindow *>(parallel)}) {
        RelationWindow *other = active == perpend ? static_cast<RelationWindow *>(parallel) : perpend;
        reactivate(active->form());
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused != nullptr && focused->window() == active->form());
        QTest::keyClick(active->form()->windowHandle(), key);
        QCOMPARE(QApplication::focusWidget(), active->form()->menuBar());
        QVERIFY(active->form()->menuBar()->activeAction() != nullptr);
        QCOMPARE(other->form()->menuBar()->activeAction(), nullptr);
        // Esc closes the menu F10 opened, then leaves the bar.
        for (int press = 0; press < 2 && QApplication::focusWidget() == active->form()->menuBar(); ++press)
            QTest::keyClick(QApplication::activePopupWidget() != nullptr
                                ? QApplication::activePopupWidget()->windowHandle()
                                : active->form()->windowHandle(),
                            Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(active->form()->menuBar()->activeAction(), nullptr);
    }
}

void DesktopBehaviourTest::menuItemsForAMessageBoxHandTheFocusToIt_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QList<Qt::Key>>("keys"); // from the text box to the item chosen
    for (const QString &window : windowNames(true)) {
        for (const Qt::Key enter : {Qt::Key_F10, Qt::Key_Alt}) {
            const char *by = enter == Qt::Key_F10 ? "F10" : "Alt";
            QTest::addRow("%s: Calculate, by %s", qPrintable(window), by)
                << window << QList<Qt::Key> {enter, Qt::Key_Down, Qt::Key_Return};
            QTest::addRow("%s: Read Me!!, by %s", qPrintable(window), by)
                << window << QList<Qt::Key> {enter, Qt::Key_Right, Qt::Key_Return};
            QTest::addRow("%s: Help, by %s", qPrintable(window), by)
                << window << QList<Qt::Key> {enter, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return};
        }
    }
}

void DesktopBehaviourTest::menuItemsForAMessageBoxHandTheFocusToIt()
{
    // Each item that answers in a message box, chosen from the keyboard: the
    // message box takes the focus from the menu, with no control of the
    // window focused on the way (a screen reader would say the text box and
    // its value ahead of the answer), and while it is up no item of the bar
    // is current, drawn highlighted or reported as focused.
    QFETCH(QString, window);
    QFETCH(QList<Qt::Key>, keys);
    auto *relation = programWindowOf<RelationWindow>(showWindowNamed(window));
    QVERIFY(QTest::qWaitForWindowActive(relation->form()));
    relation->Text6->setFocus();
    QMenuBar *const menuBar = relation->form()->menuBar();

    QWidgetList focused; // every widget the focus goes to, as a screen reader is told of it
    const QObject logging;
    connect(qApp, &QApplication::focusChanged, &logging, [&focused](QWidget *, QWidget *now) { focused << now; });
    MessageCatcher messages;
    QString currentUnderBox; // the bar's current item while the message box is up
    QStringList reportedFocused;
    messages.whileShown = [&](QMessageBox *box) {
        reactivate(box); // as a window manager activates a new window
        if (const QAction *current = menuBar->activeAction())
            currentUnderBox = current->text();
        QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(menuBar);
        for (int i = 0; i < bar->childCount(); ++i) {
            if (bar->child(i)->state().focused)
                reportedFocused << bar->child(i)->text(QAccessible::Name);
        }
    };
    for (const Qt::Key key : keys)
        QTest::keyClick(relation->form()->windowHandle(), key); // to the open menu, if any, as from the keyboard
    QCOMPARE(messages.take().size(), 1);

    QStringList beforeTheBox;
    for (const QWidget *widget : std::as_const(focused)) {
        if (widget == nullptr || qobject_cast<QMessageBox *>(widget->window()) != nullptr)
            break;
        if (widget != menuBar && qobject_cast<const QMenu *>(widget) == nullptr)
            beforeTheBox << widget->objectName();
    }
    QVERIFY2(beforeTheBox.isEmpty(),
             qPrintable(QStringLiteral("focused before the message box: ") + beforeTheBox.join(QStringLiteral(", "))));
    QCOMPARE(currentUnderBox, QString());
    QCOMPARE(reportedFocused, QStringList());
    reactivate(relation->form());
    QCOMPARE(QApplication::focusWidget(), relation->Text6);
}

PROGRAM_TEST_MAIN(DesktopBehaviourTest)
#include "tst_desktop_behaviour.moc"
