// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "program_test_main.h"
#include "application_loop.h"
#include "message_catcher.h"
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

using windows::Parallel;
using windows::Perpend;
using windows::RelationWindow;
using windows::Select;

namespace {

toolkit::FormWindow *openWindow(const QString &name)
{
    if (name == QLatin1String("Parallel"))
        return toolkit::showWindow<Parallel>();
    if (name == QLatin1String("Perpend"))
        return toolkit::showWindow<Perpend>();
    return toolkit::showWindow<Select>();
}

// The push buttons of a window that show as the default one, drawn or as an
// assistive technology is told, if the two ever disagree.
QStringList markedButtons(const QWidget *window)
{
    QStringList marked;
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        const bool told = QAccessible::queryAccessibleInterface(button)->state().defaultButton;
        if (button->isDefault() || told)
            marked << button->objectName() + (button->isDefault() == told ? QString() : QStringLiteral("?"));
    }
    return marked;
}

} // namespace

// How the windows behave where they meet the desktop: what a written box
// shows, which button shows as the default, the menu bar from the keyboard.
class DesktopBehaviourTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void resultsShowFromTheirStart_data();
    void resultsShowFromTheirStart();
    void defaultButtonIsMarkedWheneverNoButtonHasTheFocus_data();
    void defaultButtonIsMarkedWheneverNoButtonHasTheFocus();
    void menuBarFromTheKeyboard_data();
    void menuBarFromTheKeyboard();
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
    auto *relation = qobject_cast<RelationWindow *>(openWindow(window));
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

void DesktopBehaviourTest::defaultButtonIsMarkedWheneverNoButtonHasTheFocus_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("defaultButton"); // empty: the window has none
    QTest::newRow("Select") << QStringLiteral("Select") << QString();
    QTest::newRow("Parallel") << QStringLiteral("Parallel") << QStringLiteral("Command1");
    QTest::newRow("Perpend") << QStringLiteral("Perpend") << QStringLiteral("Command1");
}

void DesktopBehaviourTest::defaultButtonIsMarkedWheneverNoButtonHasTheFocus()
{
    QFETCH(QString, window);
    QFETCH(QString, defaultButton);
    toolkit::FormWindow *form = openWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(form));
    QWidget *const first = QApplication::focusWidget();

    // Round the tab chain twice forwards and once backwards, checking every stop.
    const auto roundTheChain = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        for (int stop = 0; stop < 40; ++stop) {
            QTest::keyClick(form->windowHandle(), key, modifiers);
            const auto *focusedButton = qobject_cast<QPushButton *>(QApplication::focusWidget());
            const QString expected = focusedButton != nullptr ? focusedButton->objectName() : defaultButton;
            const QStringList marked = markedButtons(form);
            QCOMPARE(marked, expected.isEmpty() ? QStringList() : QStringList {expected});
            if (QApplication::focusWidget() == first)
                return;
        }
        QFAIL("the tab chain does not come round");
    };
    roundTheChain(Qt::Key_Tab, Qt::NoModifier);
    roundTheChain(Qt::Key_Tab, Qt::NoModifier);
    roundTheChain(Qt::Key_Backtab, Qt::ShiftModifier);
}

void DesktopBehaviourTest::menuBarFromTheKeyboard_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<Qt::Key>("menuKey");
    for (const char *window : {"Parallel", "Perpend"}) {
        QTest::addRow("%s, Alt", window) << QString::fromLatin1(window) << Qt::Key_Alt;
        QTest::addRow("%s, F10", window) << QString::fromLatin1(window) << Qt::Key_F10;
    }
}

void DesktopBehaviourTest::menuBarFromTheKeyboard()
{
    QFETCH(QString, window);
    QFETCH(Qt::Key, menuKey);
    auto *relation = qobject_cast<RelationWindow *>(openWindow(window));
    QVERIFY(QTest::qWaitForWindowActive(relation));
    QWindow *const handle = relation->windowHandle();
    QMenuBar *const menuBar = relation->menuBar();
    auto *const box = qobject_cast<QLineEdit *>(QApplication::focusWidget()); // Text1, or Text8
    QVERIFY(box != nullptr);
    QString typed = box->text();
    qsizetype cursor = box->cursorPosition();
    const auto typeDigit = [&](char digit) {
        QTest::keyClick(handle, digit);
        typed.insert(cursor++, QLatin1Char(digit));
        QCOMPARE(box->text(), typed);
    };
    MessageCatcher messages;

    // The key highlights Action; Left and Right move along the bar.
    QTest::keyClick(handle, menuKey);
    QCOMPARE(QApplication::focusWidget(), menuBar);
    QCOMPARE(menuBar->activeAction(), relation->mnuAction->menuAction());
    QTest::keyClick(handle, Qt::Key_Right);
    QCOMPARE(menuBar->activeAction(), relation->mnuRead);
    QTest::keyClick(handle, Qt::Key_Right);
    QCOMPARE(menuBar->activeAction(), relation->mnuHelp);
    QTest::keyClick(handle, Qt::Key_Left);
    QCOMPARE(menuBar->activeAction(), relation->mnuRead);

    // Enter runs Read Me!!; once its box is gone, typing goes on in the box.
    QTest::keyClick(handle, Qt::Key_Return);
    QList<ShownMessage> shown = messages.take();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, QStringLiteral("Caution"));
    reactivate(relation);
    QCOMPARE(QApplication::focusWidget(), box);
    typeDigit('1');

    // Down opens Action; Enter runs its first item, Calculate.
    QTest::keyClick(handle, menuKey);
    QTest::keyClick(handle, Qt::Key_Down);
    QCOMPARE(QApplication::activePopupWidget(), relation->mnuAction);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
    shown = messages.take();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown[0].title.startsWith(QLatin1String("Lines")), qPrintable(shown[0].title));
    reactivate(relation);
    QCOMPARE(QApplication::focusWidget(), box);
    typeDigit('2');

    // Esc leaves the menu bar; Enter is then the default button's again.
    QTest::keyClick(handle, menuKey);
    QTest::keyClick(handle, Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(menuBar->activeAction(), nullptr);
    QVERIFY(messages.take().isEmpty());
    typeDigit('3');
}

void DesktopBehaviourTest::menuCommandByPointerLeavesTheFocusAlone_data()
{
    resultsShowFromTheirStart_data();
}

void DesktopBehaviourTest::menuCommandByPointerLeavesTheFocusAlone()
{
    QFETCH(QString, window);
    auto *relation = qobject_cast<RelationWindow *>(openWindow(window));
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
