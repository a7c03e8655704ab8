// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "program_test_main.h"
#include "announcements.h"
#include "application_loop.h"
#include "message_catcher.h"
#include "open_windows.h"
#include "relation_texts.h"

#include "ui/toolkit/qt/accessibility/announcement.h"
#include "verdict_texts.h"

#include "ui/toolkit/show_window.h"
#include "ui/windows/parallel.h"
#include "ui/windows/select.h"

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using windows::Parallel;
using windows::Select;

using namespace verdict_text;

namespace {

const QStringList InitialCoordinates = {"4", "8", "10", "20", "6", "10", "12", "22"};
const QStringList InitialResults = {"2.5", "2.5"};

} // namespace

// The Parallel window, and through it the commands every relation window shares.
class ParallelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void opensWithItsDesign();
    void freshWindowCalculatesItsDefaultExample();
    void calculateRunsAlikeFromButtonMenuAndEnter_data();
    void calculateRunsAlikeFromButtonMenuAndEnter();
    void clearAllAndDefaultValuesLeaveTheResultsAlone();
    void clearAllAndDefaultValuesAreAnnounced();
    void defaultValuesFromTheMenuLeavesTheFocusedValueToTypeOver();
    void closedBoxesAreReleased();
    void resultBoxesAreNeverRead();
    void menuBarHasTheDesignedItems();
    void readMeAndHelpShowTheirBoxes();
    void closeItemClosesWithoutPressingClose();
    void reopeningFromSelectRestoresTheInitialTexts();

private:
    WindowPointer<Select> m_select;
    WindowPointer<Parallel> m_window;
};

void ParallelTest::init()
{
    openFromSelect(m_select, m_window, &Select::Command2);
}

void ParallelTest::cleanup()
{
    closeAfterTest(m_window);
}

void ParallelTest::opensWithItsDesign()
{
    // Captions, chain and limits are in the designs test; here the texts.
    QCOMPARE(coordinateTexts(m_window), InitialCoordinates);
    QCOMPARE(resultTexts(m_window), InitialResults);
    for (QLineEdit *box : m_window->coordinateBoxes())
        QCOMPARE(box->toolTip(), QStringLiteral("Enter a value here."));
    QVERIFY(m_window->Text9->toolTip().isEmpty());
    QVERIFY(m_window->Text10->toolTip().isEmpty());
}

void ParallelTest::freshWindowCalculatesItsDefaultExample()
{
    MessageCatcher messages;
    QTest::mouseClick(m_window->Command1, Qt::LeftButton);
    QCOMPARE(resultTexts(m_window), InitialResults);
    const QList<ShownMessage> shown = messages.take();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].prompt, ParallelPrompt);
    QCOMPARE(shown[0].title, ParallelTitle);
    QCOMPARE(shown[0].icon, QMessageBox::Information);
    QCOMPARE(shown[0].buttons, QList {QMessageBox::Ok});
}

void ParallelTest::calculateRunsAlikeFromButtonMenuAndEnter_data()
{
    QTest::addColumn<QString>("way");
    for (const char *way : {"button", "menu", "Enter in Text5"})
        QTest::newRow(way) << QString::fromLatin1(way);
}

void ParallelTest::calculateRunsAlikeFromButtonMenuAndEnter()
{
    QFETCH(QString, way);
    MessageCatcher messages;
    enterCoordinates(m_window, {"4", "8", "10", "20", "6", "10", "12", "20"});
    if (way == QLatin1String("button"))
        QTest::mouseClick(m_window->Command1, Qt::LeftButton);
    else if (way == QLatin1String("menu"))
        m_window->mnuCalculate->trigger();
    else
        QTest::keyClick(m_window->Text5, Qt::Key_Return);

    QCOMPARE(resultTexts(m_window), (QStringList {"2.5", "2"}));
    const QList<ShownMessage> shown = messages.take();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, NotParallelTitle);
}

void ParallelTest::clearAllAndDefaultValuesLeaveTheResultsAlone()
{
    m_window->Text9->setText(QStringLiteral("typed"));
    m_window->Text10->setText(QString());
    const QStringList results = resultTexts(m_window);

    QTest::mouseClick(m_window->Command2, Qt::LeftButton);
    QCOMPARE(coordinateTexts(m_window), QStringList(8, QString()));
    QCOMPARE(resultTexts(m_window), results);

    QTest::mouseClick(m_window->Command3, Qt::LeftButton);
    QCOMPARE(coordinateTexts(m_window), InitialCoordinates);
    QCOMPARE(resultTexts(m_window), results);

    m_window->mnuClear->trigger();
    QCOMPARE(coordinateTexts(m_window), QStringList(8, QString()));
    enterCoordinates(m_window, {"1", "2", "3"});
    m_window->mnuDefault->trigger();
    QCOMPARE(coordinateTexts(m_window), InitialCoordinates);
    QCOMPARE(resultTexts(m_window), results);
}

void ParallelTest::clearAllAndDefaultValuesAreAnnounced()
{
    if (!toolkit::announcesByNotification())
        QSKIP("Qt 6.8 announces by an event that no platform of the tests passes on: the speech check hears it");
    // Eight text boxes change and none takes the focus: a screen reader is told
    // what happened, whether by button or by menu, each time, the same
    // change twice in a row too, and by nothing else.
    AnnouncementLog announced;
    m_window->Command2->setFocus();
    QTest::keyClick(m_window->Command2, Qt::Key_Space);
    QTest::keyClick(m_window->Command2, Qt::Key_Space);
    QCOMPARE(announced.take(), (QStringList {"All boxes cleared.", "All boxes cleared."}));
    // The notification is still there as the student moves on at once: a
    // screen reader may read it only after the next key.
    QTest::keyClick(m_window->Command2, Qt::Key_Tab);
    QCOMPARE(shownNotifications(m_window.form()), QStringList {"All boxes cleared."});
    QTest::keyClick(m_window->Command3, Qt::Key_Space);
    m_window->mnuClear->trigger();
    m_window->mnuClear->trigger();
    m_window->mnuDefault->trigger();
    m_window->mnuDefault->trigger();
    QCOMPARE(announced.take(),
             (QStringList {"Default values restored.", "All boxes cleared.", "All boxes cleared.",
                           "Default values restored.", "Default values restored."}));
    // Nothing of it is on screen: a notification takes no room.
    for (QWidget *child : m_window->form()->findChildren<QWidget *>()) {
        if (child->isVisible() && QAccessible::queryAccessibleInterface(child)->role() == QAccessible::Notification)
            QCOMPARE(child->size(), QSize(0, 0));
    }
}

void ParallelTest::defaultValuesFromTheMenuLeavesTheFocusedValueToTypeOver()
{
    // By the keyboard, as a student chooses it: the value written back into
    // the text box with the focus is selected, so typing replaces it.
    QWindow *window = m_window->form()->windowHandle();
    m_window->Text3->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_7);
    QCOMPARE(m_window->Text3->text(), QStringLiteral("7"));
    QTest::keyClick(window, Qt::Key_F10);
    for (int item = 0; item < 3; ++item) // Calculate, Clear all, Default values
        QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Return);
    QCoreApplication::processEvents(); // what the text box does once the focus is back, before the next key
    QCOMPARE(QApplication::focusWidget(), m_window->Text3);
    QCOMPARE(coordinateTexts(m_window), InitialCoordinates);
    QTest::keyClick(window, Qt::Key_3);
    QCOMPARE(m_window->Text3->text(), QStringLiteral("3"));
}

void ParallelTest::closedBoxesAreReleased()
{
    // A message box is kept after it closes only until the next one: memory does
    // not grow with use.
    MessageCatcher messages;
    for (int run = 0; run < 20; ++run)
        QTest::mouseClick(m_window->Command1, Qt::LeftButton);
    QCOMPARE(messages.take().size(), 20);
    QVERIFY(m_window->form()->findChildren<QMessageBox *>().size() <= 1);
}

void ParallelTest::resultBoxesAreNeverRead()
{
    MessageCatcher messages;
    m_window->Text9->clear();
    QTest::keyClicks(m_window->Text9, QStringLiteral("1e999 junk"));
    QTest::mouseClick(m_window->Command1, Qt::LeftButton);
    QCOMPARE(resultTexts(m_window), InitialResults);
    QCOMPARE(messages.take().constFirst().title, ParallelTitle);
}

void ParallelTest::menuBarHasTheDesignedItems()
{
    const QList<QAction *> top = m_window->form()->menuBar()->actions();
    QCOMPARE(top.size(), 3);
    QCOMPARE(top[0]->menu(), m_window->mnuAction);
    QCOMPARE(top[0]->text(), QStringLiteral("Action"));
    QCOMPARE(top[1], m_window->mnuRead);
    QCOMPARE(top[1]->text(), QStringLiteral("Read Me!!"));
    QCOMPARE(top[2], m_window->mnuHelp);
    QCOMPARE(top[2]->text(), QStringLiteral("Help"));

    QStringList items;
    for (const QAction *item : m_window->mnuAction->actions()) {
        items << item->text();
        QVERIFY(item->shortcut().isEmpty());
    }
    QCOMPARE(items, (QStringList {"Calculate", "Clear all", "Default values", "Close"}));
}

void ParallelTest::readMeAndHelpShowTheirBoxes()
{
    MessageCatcher messages;
    m_window->mnuRead->trigger();
    m_window->mnuHelp->trigger();
    m_window->mnuHelp->trigger();
    const QList<ShownMessage> shown = messages.take();
    QCOMPARE(shown.size(), 3);
    QCOMPARE(shown[0].prompt,
             QStringLiteral("Caution: x(2) - x(1) should not result in zero or an Overflow error will occur."));
    QCOMPARE(shown[0].title, QStringLiteral("Caution"));
    QCOMPARE(shown[0].icon, QMessageBox::Warning);
    const QString help = QStringLiteral("Defined lines are parallel if their slopes are the same. You define the "
                                        "lines by entering the points, and the program will tell you whether the "
                                        "lines are parallel or not.");
    for (const ShownMessage &message : {shown[1], shown[2]}) {
        QCOMPARE(message.prompt, help);
        QCOMPARE(message.title, QStringLiteral("How to use..."));
        QCOMPARE(message.icon, QMessageBox::Information);
    }
}

void ParallelTest::closeItemClosesWithoutPressingClose()
{
    QSignalSpy closePressed(m_window->Command4, &QPushButton::clicked);
    m_window->mnuClose->trigger();
    QVERIFY(!m_window->form()->isVisible());
    QCOMPARE(closePressed.count(), 0);
    releaseClosedWindows();
    QVERIFY(m_window.isNull());
}

void ParallelTest::reopeningFromSelectRestoresTheInitialTexts()
{
    MessageCatcher messages;
    enterCoordinates(m_window, {"0", "1", "0", "3", "0", "1", "0", "7"});
    m_window->mnuCalculate->trigger();
    QCOMPARE(resultTexts(m_window), (QStringList {"3", "7"}));
    QTest::mouseClick(m_window->Command4, Qt::LeftButton);
    releaseClosedWindows();
    QVERIFY(m_window.isNull());

    m_window = openedBy<Parallel>(m_select->Command2);
    QVERIFY(m_window != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(m_window.form()));
    QCOMPARE(coordinateTexts(m_window), InitialCoordinates);
    QCOMPARE(resultTexts(m_window), InitialResults);
    QCOMPARE(QApplication::focusWidget(), m_window->Text1);
}

PROGRAM_TEST_MAIN(ParallelTest)
#include "tst_parallel.moc"
