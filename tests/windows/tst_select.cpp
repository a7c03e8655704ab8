// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "program_test_main.h"
#include "application_loop.h"
#include "clipped_captions.h"
#include "message_catcher.h"
#include "open_windows.h"

#include "ui/toolkit/show_window.h"
#include "ui/windows/parallel.h"
#include "ui/windows/perpend.h"
#include "ui/windows/select.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using windows::Parallel;
using windows::Perpend;
using windows::Select;

class SelectTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void showsItsDesign();
    void tabCyclesThroughTheButtons();
    void enterPressesTheFocusedButtonAndEscDoesNothing();
    void buttonsOpenEachRelationWindowOnce();
    void allThreeWindowsCanBeOpenAtOnce();

private:
    QPointer<Select> m_select;
};

void SelectTest::init()
{
    m_select = toolkit::showWindow<Select>();
    QVERIFY(QTest::qWaitForWindowActive(m_select));
}

void SelectTest::cleanup()
{
    closeEveryWindow();
    QVERIFY(m_select.isNull());
}

void SelectTest::showsItsDesign()
{
    QCOMPARE(m_select->windowTitle(), QStringLiteral("Selection Screen"));
    QCOMPARE(m_select->Command1->text(), QStringLiteral("Perpendicular Slopometer"));
    QCOMPARE(m_select->Command2->text(), QStringLiteral("Parallel Slopometer"));
    QCOMPARE(m_select->Command3->text(), QStringLiteral("Close"));
    QVERIFY(!m_select->Label1->text().isEmpty());
    QCOMPARE(m_select->menuWidget(), nullptr);
    QCOMPARE(clippedCaptions(m_select), QStringList());

    // One column of equal width, the perpendicularity button on top.
    QCOMPARE(m_select->Command1->width(), m_select->Command3->width());
    QCOMPARE(m_select->Command1->x(), m_select->Command2->x());
    QVERIFY(m_select->Command1->y() < m_select->Command2->y());
    QVERIFY(m_select->Command2->y() < m_select->Command3->y());
    QCOMPARE(m_select->minimumSize(), m_select->maximumSize());
}

void SelectTest::tabCyclesThroughTheButtons()
{
    QCOMPARE(QApplication::focusWidget(), m_select->Command1);
    for (const QWidget *expected : {m_select->Command2, m_select->Command3, m_select->Command1}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), expected);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), m_select->Command3);
}

void SelectTest::enterPressesTheFocusedButtonAndEscDoesNothing()
{
    QTest::keyClick(m_select->Command1, Qt::Key_Escape);
    QVERIFY(m_select->isVisible());
    QVERIFY(openWindows<Perpend>().isEmpty());

    m_select->Command2->setFocus();
    QTest::keyClick(m_select->Command2, Qt::Key_Return);
    QCOMPARE(openWindows<Parallel>().size(), 1);
    QVERIFY(openWindows<Perpend>().isEmpty());
}

void SelectTest::buttonsOpenEachRelationWindowOnce()
{
    QTest::mouseClick(m_select->Command2, Qt::LeftButton);
    QCOMPARE(openWindows<Parallel>().size(), 1);
    Parallel *parallel = openWindows<Parallel>().constFirst();
    parallel->Text1->setText(QStringLiteral("42"));

    // A second press raises the open window with the texts it holds.
    QTest::mouseClick(m_select->Command2, Qt::LeftButton);
    QCOMPARE(openWindows<Parallel>(), QList {parallel});
    QCOMPARE(parallel->Text1->text(), QStringLiteral("42"));

    QTest::mouseClick(m_select->Command1, Qt::LeftButton);
    QTest::mouseClick(m_select->Command1, Qt::LeftButton);
    QCOMPARE(openWindows<Perpend>().size(), 1);
}

void SelectTest::allThreeWindowsCanBeOpenAtOnce()
{
    QTest::mouseClick(m_select->Command1, Qt::LeftButton);
    QTest::mouseClick(m_select->Command2, Qt::LeftButton);
    QCOMPARE(openWindows<Select>().size(), 1);
    QCOMPARE(openWindows<Perpend>().size(), 1);
    QCOMPARE(openWindows<Parallel>().size(), 1);
    QCOMPARE(openWindows<Perpend>().constFirst()->windowTitle(), QStringLiteral("Line Perpendicularity"));
    QCOMPARE(openWindows<Parallel>().constFirst()->windowTitle(), QStringLiteral("Parallel Lines"));
}

PROGRAM_TEST_MAIN(SelectTest)
#include "tst_select.moc"
