// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "program_test_main.h"
#include "application_loop.h"
#include "message_catcher.h"
#include "open_windows.h"
#include "relation_texts.h"
#include "verdict_texts.h"

#include "ui/toolkit/show_window.h"
#include "ui/windows/perpend.h"
#include "ui/windows/select.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cmath>

using windows::Perpend;
using windows::Select;

using namespace verdict_text;

namespace {

const QStringList InitialCoordinates = {"4", "8", "10", "20", "6", "16", "12", "8"};
const QStringList InitialResults = {"2.5", "-0.4"};

const QString HelpPrompt = QStringLiteral("Lines are perpendicular if the slopes are negative reciprocals of each "
                                          "other. You can check the perpendicularity of two lines by defining "
                                          "them with this program.");
const QString EasterEggPrompt = QStringLiteral("Greetings from outer space! What have you been doing asking for "
                                               "help so many times! At least you found this Easter egg! :P");

} // namespace

// What the Perpend window does differently from the Parallel window.
class PerpendTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void opensWithItsDesign();
    void defaultValuesRestoreThisWindowsExample();
    void helpShowsTheEasterEggFromTheEighthUse();
    void helpCountIsUntouchedByClearAndDefaults();
    void helpCountStartsAgainWhenTheWindowReopens();

private:
    void pressHelp(int times);
    void reopen();

    WindowPointer<Select> m_select;
    WindowPointer<Perpend> m_window;
};

void PerpendTest::init()
{
    openFromSelect(m_select, m_window, &Select::Command1);
}

void PerpendTest::cleanup()
{
    closeAfterTest(m_window);
}

void PerpendTest::pressHelp(int times)
{
    for (int i = 0; i < times; ++i)
        m_window->mnuHelp->trigger();
}

void PerpendTest::reopen()
{
    m_window->mnuClose->trigger();
    releaseClosedWindows();
    QVERIFY(m_window.isNull());
    m_window = openedBy<Perpend>(m_select->Command1);
}

void PerpendTest::opensWithItsDesign()
{
    // Captions, chain and limits are in the designs test; here the texts.
    QCOMPARE(coordinateTexts(m_window), InitialCoordinates);
    QCOMPARE(resultTexts(m_window), InitialResults);
    QCOMPARE(m_window->Text8->toolTip(), QStringLiteral("Enter a value here."));

    // The help counter is out of sight, out of the focus chain and out of
    // reach of accessibility tools.
    QCOMPARE(m_window->Text11->text(), QStringLiteral("0"));
    QVERIFY(!m_window->Text11->isVisible());
    QCOMPARE(m_window->Text11->focusPolicy(), Qt::NoFocus);
    QVERIFY(QAccessible::queryAccessibleInterface(m_window->Text11)->state().invisible);
}

void PerpendTest::defaultValuesRestoreThisWindowsExample()
{
    enterCoordinates(m_window, QStringList(8, QStringLiteral("1")));
    m_window->Text9->setText(QStringLiteral("kept"));
    QTest::mouseClick(m_window->Command3, Qt::LeftButton);
    QCOMPARE(coordinateTexts(m_window), InitialCoordinates);
    QCOMPARE(m_window->Text6->text(), QStringLiteral("16"));
    QCOMPARE(m_window->Text8->text(), QStringLiteral("8"));
    QCOMPARE(resultTexts(m_window), (QStringList {"kept", "-0.4"}));
}

void PerpendTest::helpShowsTheEasterEggFromTheEighthUse()
{
    MessageCatcher messages;
    QStringList counts;
    for (int use = 1; use <= 9; ++use) {
        m_window->mnuHelp->trigger();
        counts << m_window->Text11->text();
    }
    QCOMPARE(counts, (QStringList {"1", "2", "3", "4", "5", "6", "7", "7", "7"}));

    const QList<ShownMessage> shown = messages.take();
    QCOMPARE(shown.size(), 9);
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(shown[i].prompt, HelpPrompt);
        QCOMPARE(shown[i].title, QStringLiteral("How to use..."));
        QCOMPARE(shown[i].icon, QMessageBox::Information);
    }
    for (int i = 7; i < 9; ++i) {
        QCOMPARE(shown[i].prompt, EasterEggPrompt);
        QCOMPARE(shown[i].title, QStringLiteral("Easter egg!"));
        QCOMPARE(shown[i].icon, QMessageBox::Information);
    }
}

void PerpendTest::helpCountIsUntouchedByClearAndDefaults()
{
    MessageCatcher messages;
    pressHelp(3);
    m_window->mnuClear->trigger();
    QTest::mouseClick(m_window->Command3, Qt::LeftButton);
    QCOMPARE(m_window->Text11->text(), QStringLiteral("3"));
}

void PerpendTest::helpCountStartsAgainWhenTheWindowReopens()
{
    MessageCatcher messages;
    pressHelp(3);
    reopen();
    QCOMPARE(m_window->Text11->text(), QStringLiteral("0"));
    messages.take();

    pressHelp(8);
    const QList<ShownMessage> shown = messages.take();
    QCOMPARE(shown.size(), 8);
    for (int i = 0; i < 7; ++i)
        QCOMPARE(shown[i].prompt, HelpPrompt);
    QCOMPARE(shown[7].prompt, EasterEggPrompt);

    // Past the egg, reopening starts the count again too.
    reopen();
    QCOMPARE(m_window->Text11->text(), QStringLiteral("0"));
}

PROGRAM_TEST_MAIN(PerpendTest)
#include "tst_perpend.moc"
