// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "program_test_main.h"
#include "application_loop.h"
#include "clipped_captions.h"
#include "message_catcher.h"
#include "text_view.h"
#include "window_pointer.h"

#include "ui/toolkit/qt/click_command.h"
#include "ui/toolkit/qt/form_window.h"
#include "ui/toolkit/qt/menu_bar_style.h"
#include "ui/toolkit/qt/message_box.h"
#include "ui/toolkit/operations.h"
#include "ui/toolkit/qt/widget_operations.h"
#include "ui/toolkit/show_window.h"

#include <QAccessible>
#include <QClipboard>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>

using namespace toolkit;

namespace {

using enum ControlKind;

// clang-format off
constexpr ControlRow ProbeControls[] = {
//   Control   Kind           Caption                                       Left  Top  Width Height Max length Tab Buddy     Spoken name
    {"Label1", Label,         "A caption far too long for its design box:",  120,  150,  900, 255, NoLimit, 0, "Text1",  {}},
    {"Text1",  TextBox,       "one",                                        2400,  120,  975, 375, 4,       3, {},       "Probe x(1)"},
    {"Hidden", HiddenTextBox, "0",                                          3600,  120,  495, 285, NoLimit, 1, {},       {}},
    {"Text2",  TextBox,       "two",                                        2400,  720,  975, 375, NoLimit, 2, {},       {}},
    {"Other",  PushButton,    "Other",                                       120, 1320, 1215, 375, NoLimit, 5, {},       {}},
    {"Press",  DefaultButton, "Press",                                      1560, 1320, 1215, 375, NoLimit, 4, {},       {}},
};
// clang-format on

constexpr TwipSize ProbeClientSize {4320, 1920};

// A failure the probe's commands know how to report, and one they do not.
class ProbeFailure : public std::runtime_error
{
public:
    ProbeFailure()
        : std::runtime_error("probe failure")
    {
    }
};

std::optional<Message> probeFailureWords(const std::exception &failure)
{
    if (dynamic_cast<const ProbeFailure *>(&failure) == nullptr)
        return std::nullopt;
    return Message {"The probe failed.", "Probe Failure", MessageIcon::Warning};
}

// A window with a default button, another button, and a menu bar with a
// drop-down menu, whose items answer in the window, and a top-level item,
// which answers in a message box; their handlers count their runs and then
// do whatever a test asks.
class ProbeWindow : public Window
{
public:
    ProbeWindow()
        : Window("Probe", ProbeClientSize, ProbeControls)
        , menu(addMenu("Menu"))
        , firstItem(addMenuItem(menu, "First", MenuAnswer::InTheWindow, [this] { firstItem_Click(); }))
        , menuItem(addMenuItem("Item", MenuAnswer::InAMessageBox, [this] { menuItem_Click(); }))
    {
        addMenuItem(menu, "Second", MenuAnswer::InTheWindow, [] {});
        setFailureWords(probeFailureWords);
        onClick(button("Press"), this, &ProbeWindow::Press_Click);
        onClick(button("Other"), this, &ProbeWindow::Other_Click);
    }

    void Press_Click()
    {
        ++pressRuns;
        if (pressAction)
            pressAction();
    }
    void Other_Click() { ++otherRuns; }
    void firstItem_Click()
    {
        ++firstRuns;
        focusAtFirstItem = QApplication::focusWidget();
    }
    void menuItem_Click()
    {
        ++menuRuns;
        if (menuAction)
            menuAction();
    }

    Menu *const menu;
    MenuItem *const firstItem;
    MenuItem *const menuItem;
    int pressRuns = 0;
    int otherRuns = 0;
    int firstRuns = 0;
    int menuRuns = 0;
    std::function<void()> pressAction;
    std::function<void()> menuAction;
    QWidget *focusAtFirstItem = nullptr; // where the focus was as its command ran
};

// Another window of its own class, to put the probe in the background.
class OtherWindow : public Window
{
public:
    OtherWindow()
        : Window("Other", ProbeClientSize, std::span(ProbeControls).first(2))
    {
    }
};

// Whether the menu bar draws the item in the highlight colour, as it looks.
bool highlights(QMenuBar *menuBar, QAction *item)
{
    const QImage image = menuBar->grab().toImage();
    const QRect itemArea = menuBar->actionGeometry(item) & image.rect();
    const QRgb highlight = menuBar->palette().color(QPalette::Highlight).rgb();
    int highlighted = 0;
    for (int y = itemArea.top(); y <= itemArea.bottom(); ++y) {
        for (int x = itemArea.left(); x <= itemArea.right(); ++x)
            highlighted += image.pixel(x, y) == highlight ? 1 : 0;
    }
    return highlighted > itemArea.width() * itemArea.height() / 4;
}

} // namespace

class ToolkitTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void enterInAnyTextBoxPressesTheDefaultButton();
    void enterOnAFocusedButtonPressesThatButton();
    void escapeDoesNothing();
    void tabFollowsTheTabIndexAndWraps();
    void lengthLimitHoldsForTypingAndPasting();
    void keysWithAltOrMetaTypeNothing_data();
    void keysWithAltOrMetaTypeNothing();
    void composedCharactersAreTyped();
    void hiddenBoxIsOutOfSightButStillReadAndWritten();
    void textBoxValueIsOnePlainRun();
    void textRangesReadAsAsked_data();
    void textRangesReadAsAsked();
    void editsThroughAssistiveTechnologyKeepTheLimit_data();
    void editsThroughAssistiveTechnologyKeepTheLimit();
    void everyShownControlKnowsItsPlaceAmongItsSiblings();
    void charactersAreFoundWhereTheyAreDrawn();
    void spokenNameIsTheLabelsToo();
    void writtenBoxShowsItsTextFromTheStart();
    void focusArrivalSelectsTheWholeValue_data();
    void focusArrivalSelectsTheWholeValue();
    void defaultButtonIsMarkedWheneverNoButtonHasTheFocus();
    void menuBarKeyboardMode_data();
    void menuBarKeyboardMode();
    void f10LeavesTheBarWithNoMenuOpen();
    void menuBarGivesTheFocusBackToWhereItCameFromThisTime();
    void menuBarLeavesTheValueSelected();
    void menuCommandLeavesTheFocusOnItsControl();
    void menuBarDrawsWithItsOwnStyleOverTheApplications();
    void windowIsFixedSizeWithoutMinimiseOrMaximise();
    void everyCaptionShowsWhole();
    void pressButtonRunsTheHandlerAndLeavesTheFocus();
    void showMessageIsApplicationModalWithOnlyOk();
    void messageBoxIsReadAsADialogWhoseTextLabelsOk();
    void boxAndItsWindowComeBackWhenMinimised_data();
    void boxAndItsWindowComeBackWhenMinimised();
    void closeRequestIsRefusedWhileABoxIsUp();
    void dispatchReportsFailuresInTheWindowsWords_data();
    void dispatchReportsFailuresInTheWindowsWords();
    void dispatchKeepsEveryOtherExceptionOutOfTheEventLoop();
    void showWindowKeepsOneInstance();
    void showWindowBringsBackAMinimisedWindow();
    void showWindowGivesAnOpenWindowTheFocus();
    void closedWindowIsReleasedAfterTheRunningHandler();
    void closeBoxReleasesTheWindowToo();
    void testLogKeepsRealWarningsOnly();

private:
    WindowPointer<ProbeWindow> m_window;
};

void ToolkitTest::init()
{
    m_window = showWindow<ProbeWindow>();
    QVERIFY(QTest::qWaitForWindowActive(m_window.form()));
}

void ToolkitTest::cleanup()
{
    for (QWidget *other : QApplication::topLevelWidgets()) {
        if (programWindowOf<OtherWindow>(other) != nullptr)
            closeWindow(other);
    }
    WindowPointer<ProbeWindow> window = m_window;
    if (!window.isNull() && !window->isClosed())
        closeWindow(window);
    releaseClosedWindows();
    QVERIFY(window.isNull());
}

void ToolkitTest::enterInAnyTextBoxPressesTheDefaultButton()
{
    QTest::keyClick(m_window->textBox("Text1"), Qt::Key_Return);
    QCOMPARE(m_window->pressRuns, 1);
    QTest::keyClick(m_window->textBox("Text2"), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(m_window->pressRuns, 2);
    QCOMPARE(m_window->otherRuns, 0);
}

void ToolkitTest::enterOnAFocusedButtonPressesThatButton()
{
    QPushButton *other = m_window->button("Other");
    other->setFocus();
    QTest::keyClick(other, Qt::Key_Return);
    QCOMPARE(m_window->otherRuns, 1);
    QCOMPARE(m_window->pressRuns, 0);
}

void ToolkitTest::escapeDoesNothing()
{
    MessageCatcher messages;
    QTest::keyClick(m_window->textBox("Text1"), Qt::Key_Escape);
    QTest::keyClick(m_window->button("Other"), Qt::Key_Escape);
    QTest::qWait(10);
    QVERIFY(m_window.form()->isVisible());
    QCOMPARE(m_window->pressRuns + m_window->otherRuns, 0);
    QVERIFY(messages.take().isEmpty());
}

void ToolkitTest::tabFollowsTheTabIndexAndWraps()
{
    // Indices: Label1 0, Hidden 1, Text2 2, Text1 3, Press 4, Other 5.
    const QList<QWidget *> forward = {m_window->textBox("Text1"), m_window->button("Press"), m_window->button("Other"),
                                      m_window->textBox("Text2")};
    QCOMPARE(QApplication::focusWidget(), m_window->textBox("Text2"));
    for (const QWidget *expected : forward) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), expected);
    }
    for (auto it = forward.crbegin() + 1; it != forward.crend(); ++it) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), *it);
    }
}

void ToolkitTest::lengthLimitHoldsForTypingAndPasting()
{
    QLineEdit *limited = m_window->textBox("Text1");
    limited->clear();
    QTest::keyClicks(limited, QStringLiteral("123456"));
    QCOMPARE(limited->text(), QStringLiteral("1234"));

    limited->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("abcdefgh"));
    limited->setFocus();
    QTest::keySequence(limited, QKeySequence::Paste);
    QCOMPARE(limited->text(), QStringLiteral("abcd"));

    QLineEdit *unlimited = m_window->textBox("Text2");
    unlimited->clear();
    const QString pasted(100000, QLatin1Char('7'));
    QGuiApplication::clipboard()->setText(pasted);
    unlimited->setFocus();
    QTest::keySequence(unlimited, QKeySequence::Paste);
    QCOMPARE(unlimited->text(), pasted);
}

void ToolkitTest::keysWithAltOrMetaTypeNothing_data()
{
    // What the window system sends: the key, its text, and the modifiers held.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("typed"); // what the text box then holds after "two"

    QTest::newRow("a") << int(Qt::Key_A) << "a" << Qt::KeyboardModifiers() << "twoa";
    QTest::newRow("Alt+A") << int(Qt::Key_A) << "a" << Qt::KeyboardModifiers(Qt::AltModifier) << "two";
    QTest::newRow("Alt+H") << int(Qt::Key_H) << "h" << Qt::KeyboardModifiers(Qt::AltModifier) << "two";
    QTest::newRow("Alt+5") << int(Qt::Key_5) << "5" << Qt::KeyboardModifiers(Qt::AltModifier) << "two";
    QTest::newRow("Alt+Shift+X") << int(Qt::Key_X) << "X" << (Qt::AltModifier | Qt::ShiftModifier) << "two";
    QTest::newRow("Meta+A") << int(Qt::Key_A) << "a" << Qt::KeyboardModifiers(Qt::MetaModifier) << "two";
    // AltGr is not Alt: X11 and Wayland report it as a group switch.
    QTest::newRow("AltGr+E") << int(Qt::Key_E) << "\u20AC" << Qt::KeyboardModifiers(Qt::GroupSwitchModifier)
                             << "two\u20AC";
}

void ToolkitTest::keysWithAltOrMetaTypeNothing()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, typed);
    QLineEdit *box = m_window->textBox("Text2");
    box->setFocus();
    box->end(false);

    // Through the window, as the window system delivers it, with the menu bar watching.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(m_window.form()->windowHandle(), &press);
    QCoreApplication::sendEvent(m_window.form()->windowHandle(), &release);
    QCOMPARE(box->text(), typed);
    QCOMPARE(QApplication::focusWidget(), box);

    // Enter still presses the default button, with the text box as it was.
    QTest::keyClick(m_window.form()->windowHandle(), Qt::Key_Return);
    QCOMPARE(m_window->pressRuns, 1);
}

void ToolkitTest::composedCharactersAreTyped()
{
    // A compose key or dead key hands its character over through the input method.
    QLineEdit *box = m_window->textBox("Text2");
    box->setFocus();
    box->end(false);
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("\u00E9"));
    QCoreApplication::sendEvent(box, &composed);
    QCOMPARE(box->text(), QStringLiteral("two\u00E9"));
}

void ToolkitTest::hiddenBoxIsOutOfSightButStillReadAndWritten()
{
    QLineEdit *hidden = m_window->textBox("Hidden");
    QVERIFY(!hidden->isVisible());
    QCOMPARE(hidden->focusPolicy(), Qt::NoFocus);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(hidden);
    QVERIFY(accessible != nullptr);
    QVERIFY(accessible->state().invisible);
    // Nothing assistive technology walks through leads to it.
    QList<QAccessibleInterface *> reached {QAccessible::queryAccessibleInterface(m_window.form())};
    for (qsizetype i = 0; i < reached.size(); ++i) {
        QVERIFY(reached[i]->object() != hidden);
        for (int child = 0; child < reached[i]->childCount(); ++child)
            reached << reached[i]->child(child);
    }
    QVERIFY(reached.contains(QAccessible::queryAccessibleInterface(m_window->textBox("Text1"))));

    QCOMPARE(boxText(hidden), QStringLiteral("0"));
    setBoxText(hidden, QStringLiteral("5"));
    QCOMPARE(boxText(hidden), QStringLiteral("5"));
}

void ToolkitTest::textBoxValueIsOnePlainRun()
{
    // A screen reader reads a value run by run: one run with no attributes
    // must span the whole value, from wherever it is asked.
    QLineEdit *box = m_window->textBox("Text2");
    setBoxText(box, QStringLiteral("-0.4"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("-0.4"));
    QAccessibleTextInterface *text = accessible->textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(text->characterCount(), 4);
    for (int offset = 0; offset <= 4; ++offset) {
        int start = -1;
        int end = -1;
        QCOMPARE(text->attributes(offset, &start, &end), QString());
        QCOMPARE(std::pair(start, end), std::pair(0, 4));
    }
    QCOMPARE(text->text(1, 4), QStringLiteral("0.4"));

    // Selected after a Tab, as typing then replaces it.
    m_window->textBox("Text1")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(text->selectionCount(), 1);
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(0, 4));

    // Edits made through assistive technology keep the text box's limit.
    QAccessibleEditableTextInterface *editable = accessible->editableTextInterface();
    QVERIFY(editable != nullptr);
    QLineEdit *limited = m_window->textBox("Text1"); // four characters at most
    QAccessible::queryAccessibleInterface(limited)->editableTextInterface()->insertText(3, QStringLiteral("-two"));
    QCOMPARE(limited->text(), QStringLiteral("one-"));
    editable->replaceText(0, 2, QStringLiteral("1"));
    QCOMPARE(box->text(), QStringLiteral("1.4"));
}

void ToolkitTest::textRangesReadAsAsked_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("expected");
    // Of "-12.75", as a braille display asks for a part of it.
    QTest::newRow("whole value") << 0 << 6 << "-12.75";
    QTest::newRow("inside") << 2 << 4 << "2.";
    QTest::newRow("first character") << 0 << 1 << "-";
    QTest::newRow("empty range") << 3 << 3 << "";
    QTest::newRow("at the end") << 4 << 6 << "75";
    QTest::newRow("past the end") << 4 << 40 << "75";
    QTest::newRow("wholly past the end") << 6 << 9 << "";
    QTest::newRow("reversed") << 4 << 2 << "";
}

void ToolkitTest::textRangesReadAsAsked()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, expected);
    QLineEdit *box = m_window->textBox("Text2");
    setBoxText(box, QStringLiteral("-12.75"));
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(box)->textInterface();
    QCOMPARE(text->text(start, end), expected);
}

void ToolkitTest::editsThroughAssistiveTechnologyKeepTheLimit_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end"); // start == end: an insertion
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    // A text box of four characters at most: what fits is taken, the rest is
    // refused, and what was there stays whole.
    // clang-format off
    QTest::newRow("insert into a full box, at the start") << "-1.5" << 0 << 0 << "9"      << "-1.5";
    QTest::newRow("insert into a full box, at the end")   << "-1.5" << 4 << 4 << "25"     << "-1.5";
    QTest::newRow("insert that fits")                     << "1.5"  << 0 << 0 << "-"      << "-1.5";
    QTest::newRow("insert longer than the room")          << "1.5"  << 3 << 3 << "25"     << "1.52";
    QTest::newRow("replace, same length, full box")       << "-1.5" << 1 << 2 << "7"      << "-7.5";
    QTest::newRow("replace, longer, full box")            << "-1.5" << 1 << 2 << "789"    << "-7.5";
    QTest::newRow("replace the whole value")              << "-1.5" << 0 << 4 << "123456" << "1234";
    QTest::newRow("delete")                               << "-1.5" << 0 << 1 << ""       << "1.5";
    QTest::newRow("range past the end")                   << "1.5"  << 2 << 9 << "7"      << "1.5";
    QTest::newRow("reversed range")                       << "1.5"  << 2 << 1 << "7"      << "1.5";
    // clang-format on
}

void ToolkitTest::editsThroughAssistiveTechnologyKeepTheLimit()
{
    QFETCH(QString, before);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, text);
    QFETCH(QString, after);
    QLineEdit *box = m_window->textBox("Text1"); // four characters at most
    setBoxText(box, before);
    QAccessibleEditableTextInterface *editable = QAccessible::queryAccessibleInterface(box)->editableTextInterface();
    if (start == end)
        editable->insertText(start, text);
    else
        editable->replaceText(start, end, text);
    QCOMPARE(box->text(), after);
}

void ToolkitTest::charactersAreFoundWhereTheyAreDrawn()
{
    // A magnifier or a screen reader's mouse review asks which character is
    // under a point, and where a character is drawn: the two must agree,
    // side by side in the order of the text, as wide as the font draws it.
    QLineEdit *box = m_window->textBox("Text2");
    const QString value = QStringLiteral("-12.75W1");
    setBoxText(box, value);
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(box)->textInterface();
    const QFontMetrics metrics(box->font());
    QRect previous;
    int widths = 0;
    for (int offset = 0; offset < value.size(); ++offset) {
        const QRect drawn = text->characterRect(offset);
        QVERIFY(drawn.width() > 0);
        widths += drawn.width();
        if (offset > 0)
            QCOMPARE(drawn.left(), previous.left() + previous.width());
        QCOMPARE(text->offsetAtPoint(drawn.center()), offset);
        QCOMPARE(text->offsetAtPoint(drawn.topLeft()), offset);
        QCOMPARE(text->offsetAtPoint(drawn.bottomRight()), offset);
        previous = drawn;
    }
    QCOMPARE(widths, metrics.horizontalAdvance(value));
    // Beside the text, and past its end, there is no character.
    QCOMPARE(text->offsetAtPoint(previous.topRight() + QPoint(metrics.averageCharWidth(), 0)), -1);
    QCOMPARE(text->offsetAtPoint(text->characterRect(0).topLeft() - QPoint(1, 0)), -1);
    // Past the end stands the caret alone: no width, the line's height, where
    // the last character ends; a magnifier following it ignores an empty
    // rectangle. Beyond that, nothing.
    const int end = static_cast<int>(value.size());
    QCOMPARE(text->characterRect(end), QRect(previous.left() + previous.width(), previous.top(), 0, previous.height()));
    QCOMPARE(text->characterRect(end + 1), QRect());
    setBoxText(box, QString());
    const QRect emptyCaret = text->characterRect(0);
    QCOMPARE(emptyCaret.width(), 0);
    QCOMPARE(emptyCaret.height(), previous.height());
}

void ToolkitTest::everyShownControlKnowsItsPlaceAmongItsSiblings()
{
    // Assistive technology moves through a window by its tree: each child
    // must find itself at the index its parent lists it at, and a hidden
    // text box must not take a place. (The probe's hidden text box sits between two
    // shown controls.)
    QStringList reachedNames;
    QList<QAccessibleInterface *> parents {QAccessible::queryAccessibleInterface(m_window.form())};
    for (qsizetype p = 0; p < parents.size(); ++p) {
        QAccessibleInterface *parent = parents[p];
        for (int index = 0; index < parent->childCount(); ++index) {
            QAccessibleInterface *child = parent->child(index);
            QVERIFY(child != nullptr);
            QCOMPARE(parent->indexOfChild(child), index);
            QCOMPARE(child->parent()->object(), parent->object());
            reachedNames << child->object()->objectName();
            parents << child;
        }
    }
    for (const char *control : {"Label1", "Text1", "Text2", "Other", "Press"})
        QVERIFY2(reachedNames.contains(QLatin1String(control)), control);
    QVERIFY(!reachedNames.contains(QStringLiteral("Hidden")));
}

void ToolkitTest::spokenNameIsTheLabelsToo()
{
    // As the probe's design table names it.
    QLineEdit *box = m_window->textBox("Text1");
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Probe x(1)"));
    const auto labelledBy = accessible->relations(QAccessible::Label);
    QCOMPARE(labelledBy.size(), 1);
    QCOMPARE(labelledBy.constFirst().first->object(), m_window->label("Label1"));
    QCOMPARE(labelledBy.constFirst().first->text(QAccessible::Name), QStringLiteral("Probe x(1)"));
    QCOMPARE(m_window->label("Label1")->text(), QStringLiteral("A caption far too long for its design box:"));
}

void ToolkitTest::writtenBoxShowsItsTextFromTheStart()
{
    QLineEdit *box = m_window->textBox("Text2");
    box->setFocus();
    QTest::keyClicks(box, QString(60, QLatin1Char('1'))); // the text box scrolls along as one types
    QVERIFY(!showsTextFromStart(box));

    const QString longText = QStringLiteral("-0.") + QString(60, QLatin1Char('1'));
    QVERIFY(box->fontMetrics().horizontalAdvance(longText) > box->width());
    setBoxText(box, longText);
    QVERIFY(showsTextFromStart(box));
    QCOMPARE(boxText(box), longText);
}

enum class Arrival { WindowShown, WindowActivatedAgain, BoxClosed, Tab, Backtab, MenuLeft, MouseClick, ContextMenu };

void ToolkitTest::focusArrivalSelectsTheWholeValue_data()
{
    QTest::addColumn<Arrival>("arrival");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("selected"); // what typing would replace
    QTest::addColumn<QString>("typed");    // the text box's text once 9 is typed
    QTest::newRow("window shown") << Arrival::WindowShown << "Text2"
                                  << "two"
                                  << "9";
    QTest::newRow("window activated again") << Arrival::WindowActivatedAgain << "Text2"
                                            << "two"
                                            << "9";
    QTest::newRow("box closed") << Arrival::BoxClosed << "Text2"
                                << "two"
                                << "9";
    QTest::newRow("Tab") << Arrival::Tab << "Text1"
                         << "one"
                         << "9";
    QTest::newRow("Shift+Tab") << Arrival::Backtab << "Text1"
                               << "one"
                               << "9";
    QTest::newRow("menu left") << Arrival::MenuLeft << "Text2"
                               << "two"
                               << "9";
    // A click places the caret where it clicks; a context menu hands the text box
    // back as it left it, the caret inside the value.
    QTest::newRow("mouse click") << Arrival::MouseClick << "Text1"
                                 << ""
                                 << "one9";
    QTest::newRow("context menu") << Arrival::ContextMenu << "Text1"
                                  << ""
                                  << "o9ne";
}

void ToolkitTest::focusArrivalSelectsTheWholeValue()
{
    QFETCH(Arrival, arrival);
    QFETCH(QString, box);
    QFETCH(QString, selected);
    QLineEdit *text1 = m_window->textBox("Text1");
    QLineEdit *text2 = m_window->textBox("Text2");
    QWindow *window = m_window.form()->windowHandle();
    // The caret inside the value, as typing leaves it, before the focus comes.
    const auto caretInside = [](QLineEdit *edit) { edit->setCursorPosition(1); };

    switch (arrival) {
    case Arrival::WindowShown: // as init() opened it
        break;
    case Arrival::WindowActivatedAgain: {
        caretInside(text2);
        auto *other = new OtherWindow;
        other->form()->show();
        QVERIFY(QTest::qWaitForWindowActive(other->form()));
        reactivate(m_window.form());
        break;
    }
    case Arrival::BoxClosed: {
        caretInside(text2);
        MessageCatcher messages;
        showMessage(m_window.form(), QStringLiteral("A prompt."), QStringLiteral("A title"), MessageIcon::Information);
        QCOMPARE(messages.take().size(), 1);
        reactivate(m_window.form());
        break;
    }
    case Arrival::Tab: // Text2 comes before Text1 in the chain
        caretInside(text1);
        QTest::keyClick(window, Qt::Key_Tab);
        break;
    case Arrival::Backtab:
        caretInside(text1);
        m_window->button("Press")->setFocus();
        QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
        break;
    case Arrival::MenuLeft:
        caretInside(text2);
        QTest::keyClick(window, Qt::Key_F10);
        QTest::keyClick(window, Qt::Key_Escape);
        break;
    case Arrival::MouseClick:
        QTest::mouseClick(text1, Qt::LeftButton, {}, QPoint(text1->width() - 4, text1->height() / 2));
        break;
    case Arrival::ContextMenu: {
        text1->setFocus(Qt::MouseFocusReason);
        caretInside(text1);
        // Around a popup such as the text box's own menu, Qt tells the text box that
        // the focus went to the popup and came back, for that reason, the
        // text box keeping the focus throughout (the offscreen platform would
        // hand the popup the window's activation, as no desktop does).
        QFocusEvent toMenu(QEvent::FocusOut, Qt::PopupFocusReason);
        QApplication::sendEvent(text1, &toMenu);
        QFocusEvent back(QEvent::FocusIn, Qt::PopupFocusReason);
        QApplication::sendEvent(text1, &back);
        break;
    }
    }
    QCOMPARE(QApplication::focusWidget(), m_window->textBox(box.toStdString()));
    QLineEdit *focused = m_window->textBox(box.toStdString());
    // What the text box does with the focus it may do by a queued call: typing
    // comes after it, as a person's typing would.
    QCoreApplication::processEvents();
    QTRY_COMPARE(focused->selectedText(), selected);
    QTest::keyClick(window, '9');
    QTEST(focused->text(), "typed");
}

void ToolkitTest::defaultButtonIsMarkedWheneverNoButtonHasTheFocus()
{
    QPushButton *press = m_window->button("Press"); // the default button
    QPushButton *other = m_window->button("Other");
    const auto marked = [&] {
        QStringList names;
        for (QPushButton *button : {press, other}) {
            const bool reported = QAccessible::queryAccessibleInterface(button)->state().defaultButton;
            if (button->isDefault() != reported)
                names << QStringLiteral("(told apart from what is drawn)");
            if (button->isDefault())
                names << button->objectName();
        }
        return names;
    };
    const QStringList pressOnly {QStringLiteral("Press")};

    // Round the tab chain twice, forwards then backwards: Text2, Text1, Press, Other.
    const QList<QStringList> forward = {pressOnly, pressOnly, {QStringLiteral("Other")}, pressOnly};
    QCOMPARE(marked(), pressOnly);
    for (int round = 0; round < 2; ++round) {
        for (const QStringList &expected : forward) {
            QTest::keyClick(m_window.form()->windowHandle(), Qt::Key_Tab);
            QCOMPARE(marked(), expected);
        }
    }
    const QList<QStringList> backward = {{QStringLiteral("Other")}, pressOnly, pressOnly, pressOnly};
    for (const QStringList &expected : backward) {
        QTest::keyClick(m_window.form()->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(marked(), expected);
    }

    // A message box over the window takes the focus from the default button and gives it back.
    press->setFocus();
    MessageCatcher messages;
    QStringList markedUnderBox;
    messages.whileShown = [&](QMessageBox *) { markedUnderBox = marked(); };
    showMessage(m_window.form(), QStringLiteral("A prompt."), QStringLiteral("A title"), MessageIcon::Information);
    QCOMPARE(markedUnderBox, pressOnly);
    reactivate(m_window.form());
    QCOMPARE(QApplication::focusWidget(), press);
    QCOMPARE(marked(), pressOnly);
}

void ToolkitTest::menuBarKeyboardMode_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Alt") << Qt::Key_Alt;
    QTest::newRow("F10") << Qt::Key_F10;
}

void ToolkitTest::menuBarKeyboardMode()
{
    QFETCH(Qt::Key, key);
    QWindow *window = m_window.form()->windowHandle();
    QLineEdit *text2 = m_window->textBox("Text2");
    QCOMPARE(QApplication::focusWidget(), text2);
    QMenuBar *const menuBar = m_window.form()->menuBar();
    QAction *const menuTitle = m_window->menu->menuAction();
    const auto tap = [&] { QTest::keyClick(window, key); };
    // Keys come through the window, as from the keyboard: to the open menu if any.
    const auto press = [&](Qt::Key pressed) { QTest::keyClick(window, pressed); };
    const auto hasLeft = [&] {
        return QApplication::focusWidget() == text2 && menuBar->activeAction() == nullptr
            && QApplication::activePopupWidget() == nullptr;
    };

    // The key enters the bar on its first item (F10 opens its menu too, as
    // on GTK desktops), shown highlighted; Right and Left move along it; the
    // same key leaves.
    QVERIFY(!highlights(menuBar, menuTitle));
    tap();
    QCOMPARE(QApplication::focusWidget(), menuBar);
    QCOMPARE(menuBar->activeAction(), menuTitle);
    QVERIFY(highlights(menuBar, menuTitle));
    press(Qt::Key_Right);
    QCOMPARE(menuBar->activeAction(), m_window->menuItem);
    QVERIFY(highlights(menuBar, m_window->menuItem));
    press(Qt::Key_Left);
    QCOMPARE(menuBar->activeAction(), menuTitle);
    tap();
    QVERIFY(hasLeft());
    QVERIFY(!highlights(menuBar, menuTitle));

    // Enter runs a top-level item, not the default button, and typing
    // replaces the value of the text box the focus came back to.
    tap();
    press(Qt::Key_Right);
    press(Qt::Key_Return);
    QCOMPARE(m_window->menuRuns, 1);
    QCOMPARE(m_window->pressRuns, 0);
    QVERIFY(hasLeft());
    QTest::keyClick(window, '9');
    QCOMPARE(text2->text(), QStringLiteral("9"));

    // Down opens the menu; Enter runs its first item.
    tap();
    press(Qt::Key_Down);
    QCOMPARE(QApplication::activePopupWidget(), m_window->menu);
    press(Qt::Key_Return);
    QCOMPARE(m_window->firstRuns, 1);
    QCOMPARE(m_window->pressRuns, 0);
    QVERIFY(hasLeft());

    // Esc leaves, from the bar and from the open menu. (A window manager
    // gives the window back its activation once a menu closes; the offscreen
    // platform leaves that to the test.)
    reactivate(m_window.form());
    tap();
    if (QApplication::activePopupWidget() == nullptr) {
        press(Qt::Key_Escape);
        QVERIFY(hasLeft());
        tap();
        press(Qt::Key_Down);
    }
    QCOMPARE(QApplication::activePopupWidget(), m_window->menu);
    press(Qt::Key_Escape);
    QVERIFY(hasLeft());
    QCOMPARE(m_window->firstRuns + m_window->menuRuns + m_window->pressRuns, 2);
}

void ToolkitTest::f10LeavesTheBarWithNoMenuOpen()
{
    QWindow *window = m_window.form()->windowHandle();
    QLineEdit *text2 = m_window->textBox("Text2");
    QMenuBar *const menuBar = m_window.form()->menuBar();
    const auto onTheBarWithNoMenuOpen = [&] {
        return QApplication::focusWidget() == menuBar && menuBar->activeAction() != nullptr
            && QApplication::activePopupWidget() == nullptr;
    };

    // Entered by Alt, on the first menu's title, closed.
    QTest::keyClick(window, Qt::Key_Alt);
    QVERIFY(onTheBarWithNoMenuOpen());
    QTest::keyClick(window, Qt::Key_F10);
    QCOMPARE(QApplication::focusWidget(), text2);
    QCOMPARE(menuBar->activeAction(), nullptr);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);

    // Entered by F10 (its menu open), then moved to the item without a menu.
    reactivate(m_window.form());
    QTest::keyClick(window, Qt::Key_F10);
    QCOMPARE(QApplication::activePopupWidget(), m_window->menu);
    QTest::keyClick(window, Qt::Key_Right);
    QCOMPARE(menuBar->activeAction(), m_window->menuItem);
    QVERIFY(onTheBarWithNoMenuOpen());
    QTest::keyClick(window, Qt::Key_F10);
    QCOMPARE(QApplication::focusWidget(), text2);
    QCOMPARE(menuBar->activeAction(), nullptr);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QCOMPARE(m_window->firstRuns + m_window->menuRuns + m_window->pressRuns, 0);
}

void ToolkitTest::menuBarGivesTheFocusBackToWhereItCameFromThisTime()
{
    QWindow *window = m_window.form()->windowHandle();
    QLineEdit *text1 = m_window->textBox("Text1");
    QLineEdit *text2 = m_window->textBox("Text2");
    QPushButton *other = m_window->button("Other");
    for (const auto &[key, control] : {std::pair<Qt::Key, QWidget *> {Qt::Key_Alt, text1},
                                       {Qt::Key_Alt, text2},
                                       {Qt::Key_F10, other},
                                       {Qt::Key_F10, text1}}) {
        control->setFocus();
        QCOMPARE(QApplication::focusWidget(), control);
        QTest::keyClick(window, key);
        QCOMPARE(QApplication::focusWidget(), m_window.form()->menuBar());
        QTest::keyClick(window, key);
        QCOMPARE(QApplication::focusWidget(), control);
        reactivate(m_window.form());
    }
}

void ToolkitTest::menuBarLeavesTheValueSelected()
{
    // While the bar holds the keyboard, the text box it came from keeps its value
    // selected, as it does for a popup: nothing about the text box changes for a
    // screen reader to remark on, and on return it is as it was left.
    QLineEdit *text1 = m_window->textBox("Text1");
    QTest::keyClick(m_window.form()->windowHandle(), Qt::Key_Tab); // Text2 to Text1, its value selected
    QCOMPARE(QApplication::focusWidget(), text1);
    QCOMPARE(text1->selectedText(), QStringLiteral("one"));
    QTest::keyClick(m_window.form()->windowHandle(), Qt::Key_F10);
    QVERIFY(m_window.form()->menuBar()->hasFocus());
    QCOMPARE(text1->selectedText(), QStringLiteral("one"));
    QTest::keyClick(m_window.form()->windowHandle(), Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), text1);
    QCOMPARE(text1->selectedText(), QStringLiteral("one"));
}

void ToolkitTest::menuCommandLeavesTheFocusOnItsControl()
{
    QLineEdit *text1 = m_window->textBox("Text1");
    text1->setFocus();
    text1->setCursorPosition(1);
    QWindow *window = m_window.form()->windowHandle();
    // Every widget the focus goes to, as a screen reader is told of it.
    QWidgetList focused;
    const QObject logging;
    connect(qApp, &QApplication::focusChanged, &logging, [&focused](QWidget *, QWidget *now) { focused << now; });

    // A command that shows a message box: the message box takes the focus straight
    // from the bar, the text box underneath is not focused on the way, and
    // it has the focus back, its value selected, once the message box has closed.
    MessageCatcher messages;
    QWidget *focusUnderBox = nullptr;
    messages.whileShown = [&](QMessageBox *box) {
        reactivate(box); // as a window manager activates a new window
        focusUnderBox = m_window.form()->focusWidget();
    };
    m_window->menuAction = [probe = m_window.form()] {
        showMessage(probe, QStringLiteral("A prompt."), QStringLiteral("A title"), MessageIcon::Information);
    };
    QTest::keyClick(window, Qt::Key_F10);
    QTest::keyClick(window, Qt::Key_Right); // from the open menu to the item
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(messages.take().size(), 1);
    QCOMPARE(focusUnderBox, text1);
    QVERIFY(focused.size() >= 2);
    QCOMPARE(focused.at(0), m_window.form()->menuBar());
    QVERIFY(qobject_cast<QMessageBox *>(focused.at(1)->window()) != nullptr);
    reactivate(m_window.form());
    QCOMPARE(QApplication::focusWidget(), text1);
    QTRY_COMPARE(text1->selectedText(), QStringLiteral("one"));
    QTest::keyClick(window, '9');
    QCOMPARE(text1->text(), QStringLiteral("9"));

    // One that was to show a message box and showed none finds the focus
    // back on the text box once it has run.
    focused.clear();
    m_window->menuAction = {};
    QTest::keyClick(window, Qt::Key_F10);
    QTest::keyClick(window, Qt::Key_Right);
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(m_window->menuRuns, 2);
    QCOMPARE(focused, QWidgetList({m_window.form()->menuBar(), text1}));

    // A command that answers in the window finds the focus back on the text
    // box as it runs: what it changes and announces is said after the text
    // box, where the focus is.
    QTest::keyClick(window, Qt::Key_F10);
    QTest::keyClick(window, Qt::Key_Down); // onto the menu's first item
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(m_window->firstRuns, 1);
    QCOMPARE(m_window->focusAtFirstItem, text1);
    QTRY_COMPARE(text1->selectedText(), QStringLiteral("9"));
}

void ToolkitTest::menuBarDrawsWithItsOwnStyleOverTheApplications()
{
    // The bar's own style, going with the bar, over a style of the kind Qt
    // chose for the application, which stays as it is for everything else.
    auto *style = qobject_cast<MenuBarStyle *>(m_window.form()->menuBar()->style());
    QVERIFY(style != nullptr);
    QCOMPARE(style->parent(), m_window.form()->menuBar());
    QCOMPARE(style->baseStyle()->name(), QApplication::style()->name());
    QVERIFY(qobject_cast<MenuBarStyle *>(QApplication::style()) == nullptr);
    QCOMPARE(m_window->textBox("Text1")->style(), QApplication::style());
}

void ToolkitTest::windowIsFixedSizeWithoutMinimiseOrMaximise()
{
    const Qt::WindowFlags flags = m_window.form()->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(m_window.form()->minimumSize(), m_window.form()->maximumSize());
    QCOMPARE(m_window.form()->windowTitle(), QStringLiteral("Probe"));

    // The client area below the menu bar keeps the design's proportions and
    // holds every control, grown for the caption that needed more room.
    QVERIFY(m_window.form()->scaleFactor() > 1.0);
    const QWidget *client = m_window.form()->centralWidget();
    const double designRatio = double(ProbeClientSize.width) / ProbeClientSize.height;
    QVERIFY(std::abs(double(client->width()) / client->height() - designRatio) < 0.01);
    QCOMPARE(m_window.form()->height(), client->height() + m_window.form()->menuBar()->height());
    for (const QWidget *control : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QVERIFY2(client->rect().contains(control->geometry()), qPrintable(control->objectName()));

    // Controls keep their places relative to each other: Press right of Other,
    // both below the text boxes.
    const QRect press = m_window->button("Press")->geometry();
    const QRect other = m_window->button("Other")->geometry();
    QCOMPARE(press.top(), other.top());
    QVERIFY(other.right() < press.left());
    QVERIFY(m_window->textBox("Text2")->geometry().bottom() < press.top());
}

void ToolkitTest::everyCaptionShowsWhole()
{
    // Label1's caption is far too long for its design box: the window grows to show it whole.
    QCOMPARE(clippedCaptions(m_window.form()), QStringList());
}

void ToolkitTest::pressButtonRunsTheHandlerAndLeavesTheFocus()
{
    QLineEdit *text1 = m_window->textBox("Text1");
    text1->setFocus();
    pressButton(m_window->button("Other"));
    QCOMPARE(m_window->otherRuns, 1);
    QCOMPARE(QApplication::focusWidget(), text1);
}

void ToolkitTest::showMessageIsApplicationModalWithOnlyOk()
{
    // A click that comes through the window system, as a user's does...
    QPushButton *other = m_window->button("Other");
    const auto clickOther = [&] {
        QTest::mouseClick(m_window.form()->windowHandle(), Qt::LeftButton, {},
                          other->mapTo(m_window.form(), other->rect().center()));
    };
    clickOther();
    QCOMPARE(m_window->otherRuns, 1);

    // ...is blocked while a message box is up.
    MessageCatcher messages;
    int handlerRunsWhileShown = -1;
    messages.whileShown = [&](QMessageBox *) {
        clickOther();
        handlerRunsWhileShown = m_window->otherRuns;
    };
    showMessage(m_window.form(), QStringLiteral("A prompt."), QStringLiteral("A title"), MessageIcon::Warning);
    showMessage(m_window.form(), QStringLiteral("More."), QStringLiteral("Another"), MessageIcon::Information);

    const QList<ShownMessage> shown = messages.take();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0].prompt, QStringLiteral("A prompt."));
    QCOMPARE(shown[0].title, QStringLiteral("A title"));
    QCOMPARE(shown[0].icon, QMessageBox::Warning);
    QCOMPARE(shown[0].modality, Qt::ApplicationModal);
    QCOMPARE(shown[0].buttons, QList {QMessageBox::Ok});
    QCOMPARE(shown[1].icon, QMessageBox::Information);
    QCOMPARE(handlerRunsWhileShown, 1);
}

void ToolkitTest::messageBoxIsReadAsADialogWhoseTextLabelsOk()
{
    // A screen reader shows a dialog's title and role on the braille line,
    // but only the title of an alert: the message box is a dialog, named by its
    // title. A braille display opens on the part of the line that the focus
    // is on, OK: the text labels OK, so that it opens on the text's first
    // word, and the text is a label of OK's, which the dialog does not
    // repeat (a label with a relation is no free text of the dialog's).
    MessageCatcher messages;
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QStringList freeLabels;
    QStringList okLabels;
    QStringList labelled;
    QString okName;
    QAccessible::Role okRole = QAccessible::NoRole;
    bool okIsDefault = false;
    QStringList okActions;
    messages.whileShown = [&](QMessageBox *box) {
        QAccessibleInterface *dialog = QAccessible::queryAccessibleInterface(box);
        role = dialog->role();
        name = dialog->text(QAccessible::Name);
        for (int i = 0; i < dialog->childCount(); ++i) {
            QAccessibleInterface *child = dialog->child(i);
            if (child->role() != QAccessible::StaticText || child->text(QAccessible::Name).isEmpty())
                continue;
            if (child->relations().isEmpty())
                freeLabels << child->text(QAccessible::Name);
            for (const auto &[target, relation] : child->relations(QAccessible::Labelled))
                labelled << target->text(QAccessible::Name);
        }
        QAccessibleInterface *ok = QAccessible::queryAccessibleInterface(box->button(QMessageBox::Ok));
        okRole = ok->role();
        okName = ok->text(QAccessible::Name);
        okIsDefault = ok->state().defaultButton;
        okActions = ok->actionInterface()->actionNames();
        for (const auto &[label, relation] : ok->relations(QAccessible::Label))
            okLabels << label->text(QAccessible::Name);
    };
    showMessage(m_window.form(), QStringLiteral("The given (defined) lines are parallel!"),
                QStringLiteral("Lines are Parallel!"), MessageIcon::Information);
    QCOMPARE(messages.take().size(), 1);
    QCOMPARE(role, QAccessible::Dialog);
    QCOMPARE(name, QStringLiteral("Lines are Parallel!"));
    QCOMPARE(freeLabels, QStringList());
    QCOMPARE(labelled, QStringList {"OK"});
    QCOMPARE(okRole, QAccessible::Button);
    QCOMPARE(okName, QStringLiteral("OK"));
    QCOMPARE(okLabels, QStringList {"The given (defined) lines are parallel!"});
    QVERIFY(okIsDefault);
    QVERIFY(okActions.contains(QAccessibleActionInterface::pressAction()));
}

void ToolkitTest::boxAndItsWindowComeBackWhenMinimised_data()
{
    QTest::addColumn<bool>("windowMinimised"); // else the message box itself
    QTest::newRow("the box") << false;
    QTest::newRow("the window under it") << true;
}

void ToolkitTest::boxAndItsWindowComeBackWhenMinimised()
{
    QFETCH(bool, windowMinimised);
    MessageCatcher messages;
    bool boxInFront = false;
    bool windowBack = false;
    QWidget *focusOnBox = nullptr;
    QAbstractButton *ok = nullptr;
    messages.whileShown = [&](QMessageBox *box) {
        QVERIFY(QTest::qWaitForWindowActive(box));
        // As a window manager minimises a window: its state changes under it.
        QWidget *minimised = windowMinimised ? static_cast<QWidget *>(m_window.form()) : box;
        minimised->setWindowState(minimised->windowState() | Qt::WindowMinimized);
        QVERIFY(minimised->isMinimized());
        // Both come back: whichever was minimised, the message box may keep the
        // activation meanwhile, so wait for the two together (what follows
        // says which did not).
        const auto inFront = [box] { return !box->isMinimized() && QApplication::activeWindow() == box; };
        const auto back = [this] { return !m_window.form()->isMinimized() && m_window.form()->isVisible(); };
        static_cast<void>(QTest::qWaitFor([&] { return inFront() && back(); }));
        boxInFront = inFront();
        windowBack = back();
        focusOnBox = QApplication::focusWidget();
        ok = box->button(QMessageBox::Ok);
    };
    showMessage(m_window.form(), QStringLiteral("A prompt."), QStringLiteral("A title"), MessageIcon::Information);
    QCOMPARE(messages.take().size(), 1);
    QVERIFY(boxInFront);
    QVERIFY(windowBack);
    QCOMPARE(focusOnBox, ok);
}

void ToolkitTest::closeRequestIsRefusedWhileABoxIsUp()
{
    setBoxText(m_window->textBox("Text2"), QStringLiteral("typed"));
    MessageCatcher messages;
    bool closedUnderBox = true;
    messages.whileShown = [&](QMessageBox *) {
        // What Qt's Wayland plugin does when the compositor asks a window to
        // close; on X11 Qt itself drops the request while a message box is up.
        m_window.form()->windowHandle()->close();
        closedUnderBox = m_window->isClosed() || !m_window.form()->isVisible();
    };
    showMessage(m_window.form(), QStringLiteral("A prompt."), QStringLiteral("A title"), MessageIcon::Information);
    QCOMPARE(messages.take().size(), 1);
    QVERIFY(!closedUnderBox);
    QCOMPARE(boxText(m_window->textBox("Text2")), QStringLiteral("typed"));

    // Once the message box is gone, the same request closes the window.
    m_window.form()->windowHandle()->close();
    QVERIFY(m_window->isClosed());
}

void ToolkitTest::dispatchReportsFailuresInTheWindowsWords_data()
{
    QTest::addColumn<QString>("startedBy");
    QTest::newRow("Enter") << QStringLiteral("Enter");
    QTest::newRow("menu item") << QStringLiteral("menu item");
    QTest::newRow("menu item pressing the button") << QStringLiteral("pressButton");
}

void ToolkitTest::dispatchReportsFailuresInTheWindowsWords()
{
    QFETCH(QString, startedBy);

    MessageCatcher messages;
    const auto fail = [] { throw ProbeFailure(); };
    int runAfterPress = 0;
    if (startedBy == QLatin1String("Enter")) {
        m_window->pressAction = fail;
        QTest::keyClick(m_window->textBox("Text1"), Qt::Key_Return);
    } else if (startedBy == QLatin1String("menu item")) {
        m_window->menuAction = fail;
        m_window->menuItem->trigger();
    } else {
        // The failure leaves the whole menu command, not only the button's.
        m_window->pressAction = fail;
        m_window->menuAction = [this, &runAfterPress] {
            pressButton(m_window->button("Press"));
            ++runAfterPress;
        };
        m_window->menuItem->trigger();
    }

    const QList<ShownMessage> shown = messages.take();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, QStringLiteral("Probe Failure"));
    QCOMPARE(shown[0].prompt, QStringLiteral("The probe failed."));
    QCOMPARE(shown[0].icon, QMessageBox::Warning);
    QCOMPARE(shown[0].modality, Qt::ApplicationModal);
    QCOMPARE(runAfterPress, 0);

    // The program goes on working.
    m_window->pressAction = nullptr;
    QTest::mouseClick(m_window->button("Press"), Qt::LeftButton);
    QCOMPARE(m_window->pressRuns, startedBy == QLatin1String("menu item") ? 1 : 2);
    QVERIFY(messages.take().isEmpty());
}

void ToolkitTest::dispatchKeepsEveryOtherExceptionOutOfTheEventLoop()
{
    MessageCatcher messages;
    // A standard exception, and one of no standard type at all.
    const std::function<void()> throwers[] = {[] { throw std::runtime_error("unexpected"); }, [] { throw 42; }};
    for (const std::function<void()> &thrower : throwers) {
        m_window->pressAction = thrower;
        QTest::mouseClick(m_window->button("Press"), Qt::LeftButton);
        const QList<ShownMessage> shown = messages.take();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].title, QStringLiteral("Unexpected Error"));
        QCOMPARE(shown[0].icon, QMessageBox::Warning);
        QVERIFY(m_window.form()->isVisible());
    }
}

void ToolkitTest::showWindowKeepsOneInstance()
{
    setBoxText(m_window->textBox("Text2"), QStringLiteral("typed"));
    QCOMPARE(showWindow<ProbeWindow>(), m_window.data());
    QCOMPARE(boxText(m_window->textBox("Text2")), QStringLiteral("typed"));
    QCOMPARE(QApplication::topLevelWidgets().count(m_window.form()), 1);
}

void ToolkitTest::showWindowBringsBackAMinimisedWindow()
{
    setBoxText(m_window->textBox("Text2"), QStringLiteral("typed"));
    m_window.form()->setWindowState(Qt::WindowMinimized); // as from the title bar
    QVERIFY(m_window.form()->isMinimized());

    QCOMPARE(showWindow<ProbeWindow>(), m_window.data());
    QVERIFY(!m_window.form()->isMinimized());
    QVERIFY(QTest::qWaitForWindowActive(m_window.form()));
    QCOMPARE(boxText(m_window->textBox("Text2")), QStringLiteral("typed"));
}

void ToolkitTest::showWindowGivesAnOpenWindowTheFocus()
{
    OtherWindow *other = showWindow<OtherWindow>();
    QVERIFY(QTest::qWaitForWindowActive(other->form()));

    QCOMPARE(showWindow<ProbeWindow>(), m_window.data());
    QVERIFY(QTest::qWaitForWindowActive(m_window.form()));
    QCOMPARE(QApplication::focusWidget(), m_window->textBox("Text2"));
}

void ToolkitTest::closedWindowIsReleasedAfterTheRunningHandler()
{
    WindowPointer<ProbeWindow> window = m_window;
    bool aliveAfterClose = false;
    m_window->pressAction = [&] {
        closeWindow(window);
        aliveAfterClose = !window.isNull();
    };
    QTest::mouseClick(m_window->button("Press"), Qt::LeftButton);
    QVERIFY(aliveAfterClose);
    QVERIFY(!window.form()->isVisible());
    releaseClosedWindows();
    QVERIFY(window.isNull());

    // Shown again, it is a new window with its initial texts.
    m_window = showWindow<ProbeWindow>();
    QCOMPARE(boxText(m_window->textBox("Text2")), QStringLiteral("two"));
}

void ToolkitTest::closeBoxReleasesTheWindowToo()
{
    WindowPointer<ProbeWindow> window = m_window;
    // The window system's close request, as from the title bar's close box.
    window.form()->windowHandle()->close();
    releaseClosedWindows();
    QVERIFY(window.isNull());
}

void ToolkitTest::testLogKeepsRealWarningsOnly()
{
    // What the offscreen platform cannot do, it notes: not in the log...
    QTest::failOnWarning(QRegularExpression(QStringLiteral("does not support")));
    m_window.form()->raise();
    // ...while a real warning still is.
    QTest::ignoreMessage(QtWarningMsg, "The program warns.");
    qWarning("The program warns.");
}

PROGRAM_TEST_MAIN(ToolkitTest)
#include "tst_toolkit.moc"
