// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "program_test_main.h"
#include "application_loop.h"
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

    void buttonsOpenEachRelationWindowOnce();
    void allThreeWindowsCanBeOpenAtOnce();

private:
    WindowPointer<Select> m_select;
};

void SelectTest::init()
{
    m_select = toolkit::showWindow<Select>();
    QVERIFY(QTest::qWaitForWindowActive(m_select.form()));
}

void SelectTest::cleanup()
{
    closeEveryWindow();
    QVERIFY(m_select.isNull());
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
    QCOMPARE(openWindows<Perpend>().constFirst()->form()->windowTitle(), QStringLiteral("Line Perpendicularity"));
    QCOMPARE(openWindows<Parallel>().constFirst()->form()->windowTitle(), QStringLiteral("Parallel Lines"));
}

PROGRAM_TEST_MAIN(SelectTest)
#include "tst_select.moc"
