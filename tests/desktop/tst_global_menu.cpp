// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

// With a global menu on the session bus, the program's menu bar stays in its
// window, whole. Run by check_global_menu.sh, on a virtual X server, with a
// stand-in global menu on a private session bus.
#include "program_test_main.h"

#include "windows/open_windows.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

class GlobalMenuTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aPlainMenuBarGoesToTheGlobalMenu();
    void relationWindowsKeepTheirMenuBar_data();
    void relationWindowsKeepTheirMenuBar();
};

void GlobalMenuTest::aPlainMenuBarGoesToTheGlobalMenu()
{
    // What the check stands on: Qt sees the global menu, and hands a menu
    // bar left as it is over to it.
    QMainWindow plain;
    plain.menuBar()->addMenu(QStringLiteral("Plain"));
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    QVERIFY2(plain.menuBar()->isNativeMenuBar(), "Qt did not hand a plain menu bar to the global menu");
}

void GlobalMenuTest::relationWindowsKeepTheirMenuBar_data()
{
    QTest::addColumn<QString>("window");
    for (const QString &window : windowNames(true))
        QTest::newRow(qPrintable(window)) << window;
}

void GlobalMenuTest::relationWindowsKeepTheirMenuBar()
{
    QFETCH(QString, window);
    toolkit::FormWindow *form = showWindowNamed(window);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QMenuBar *bar = form->menuBar();
    QVERIFY(!bar->isNativeMenuBar());
    QVERIFY(bar->isVisible());
    QVERIFY(bar->height() > 0);
    // Above the client area, inside the window.
    QCOMPARE(bar->geometry().bottom() + 1, form->centralWidget()->geometry().top());
    QStringList items;
    for (QAction *action : bar->actions()) {
        QVERIFY(bar->actionGeometry(action).isValid());
        items << action->text();
    }
    QCOMPARE(items, QStringList({QStringLiteral("Action"), QStringLiteral("Read Me!!"), QStringLiteral("Help")}));

    // F10 opens the window's own first menu, under its own bar.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QTest::keyClick(form, Qt::Key_F10);
    QTRY_COMPARE(QApplication::focusWidget(), bar);
    QMenu *action = bar->actions().constFirst()->menu();
    QTRY_VERIFY(action->isVisible());
    QVERIFY(action->geometry().top() >= bar->mapToGlobal(QPoint(0, bar->height())).y() - 1);
    QTest::keyClick(action, Qt::Key_Escape);
    QTest::keyClick(bar, Qt::Key_Escape);
    form->close();
}

PROGRAM_TEST_MAIN(GlobalMenuTest)
#include "tst_global_menu.moc"
