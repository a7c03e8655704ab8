// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "program_test_main.h"
#include "application_loop.h"
#include "clipped_captions.h"
#include "open_windows.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <limits>

namespace {

using Captions = QList<std::pair<QString, QString>>; // control, caption
using Limits = QList<std::pair<QString, int>>;       // text box, its length limit
using Names = QList<std::pair<QString, QString>>;    // control, its spoken name

constexpr int None = std::numeric_limits<int>::max();

// Every control, by name, as the design table names it.
template<class Control>
Control *named(const QWidget *window, const QString &name)
{
    return window->findChild<Control *>(name);
}

// The geometry of a control within the window's client area.
QRect place(const QWidget *window, const QString &name)
{
    return named<QWidget>(window, name)->geometry();
}

// Controls standing in one row, left to right in the order given.
bool inOneRowInOrder(const QWidget *window, const QStringList &names)
{
    for (qsizetype i = 1; i < names.size(); ++i) {
        const QRect left = place(window, names[i - 1]);
        const QRect right = place(window, names[i]);
        if (left.top() != right.top() || left.right() >= right.left())
            return false;
    }
    return true;
}

} // namespace

// The three windows as designed: caption, tab chain, default button,
// limits, the caption of every label and button, the name assistive
// technology is given for every text box and label, and how they are laid out.
// The mechanisms behind them (the chain, the marker, the limits) are the
// toolkit's and tested there.
class DesignsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void windowsAreAsDesigned_data();
    void windowsAreAsDesigned();
    void layoutsKeepTheDesignsShape_data();
    void layoutsKeepTheDesignsShape();
};

void DesignsTest::cleanup()
{
    closeEveryWindow();
}

void DesignsTest::windowsAreAsDesigned_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("tabChain"); // from the control focused on opening, round to it again
    QTest::addColumn<QString>("defaultButton");
    QTest::addColumn<Limits>("limits");
    QTest::addColumn<Captions>("captions");
    QTest::addColumn<Names>("spokenNames");
    QTest::addColumn<Names>("labelNames"); // every label, as assistive technology reads it

    const Limits relationLimits = {{"Text1", 8}, {"Text2", 8}, {"Text3", None}, {"Text4", 8},    {"Text5", 8},
                                   {"Text6", 8}, {"Text7", 8}, {"Text8", 8},    {"Text9", None}, {"Text10", None}};
    const Names relationNames
        = {{"Text1", "Line 1 x(1)"},  {"Text2", "Line 1 x(2)"},  {"Text3", "Line 1 y(1)"}, {"Text4", "Line 1 y(2)"},
           {"Text5", "Line 2 x(1)"},  {"Text6", "Line 2 x(2)"},  {"Text7", "Line 2 y(1)"}, {"Text8", "Line 2 y(2)"},
           {"Text9", "Line 1 slope"}, {"Text10", "Line 2 slope"}};
    // A label that names a text box is heard by the text box's name; a
    // heading by its own, with the line's number in figures.
    const Names coordinateLabelNames
        = {{"Label1", "Line 1 x(1)"}, {"Label2", "Line 1 x(2)"}, {"Label3", "Line 1 y(1)"}, {"Label4", "Line 1 y(2)"},
           {"Label7", "Line 2 x(1)"}, {"Label8", "Line 2 x(2)"}, {"Label9", "Line 2 y(1)"}, {"Label10", "Line 2 y(2)"}};
    const Captions relationButtons
        = {{"Command1", "Calculate"}, {"Command2", "Clear all"}, {"Command3", "Default values"}, {"Command4", "Close"}};

    // clang-format off
    QTest::newRow("Select")
        << "Select" << "Selection Screen"
        << QStringList {"Command1", "Command2", "Command3", "Command1"}
        << QString()
        << Limits {}
        << Captions {{"Command1", "Perpendicular Slopometer"}, {"Command2", "Parallel Slopometer"},
                     {"Command3", "Close"}, {"Label1", "Choose a test for two lines."}}
        << Names {}
        << Names {{"Label1", "Choose a test for two lines."}};
    QTest::newRow("Parallel")
        << "Parallel" << "Parallel Lines"
        << QStringList {"Text1", "Text2", "Text3", "Text4", "Command1", "Command2", "Command3", "Command4",
                        "Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text1"}
        << "Command1"
        << relationLimits
        << relationButtons + Captions {
               {"Label1", "x(1):"}, {"Label2", "x(2):"}, {"Label3", "y(1):"}, {"Label4", "y(2):"},
               {"Label5", "Please enter the points for line I:"}, {"Label6", "Please enter the points for line II:"},
               {"Label7", "x(1):"}, {"Label8", "x(2):"}, {"Label9", "y(1):"}, {"Label10", "y(2):"},
               {"Label11", "Line I slope:"}, {"Label12", "Line II slope:"},
               {"Label13", "Results of slope calculations:"}}
        << relationNames
        << coordinateLabelNames + Names {
               {"Label5", "Please enter the points for line 1:"}, {"Label6", "Please enter the points for line 2:"},
               {"Label11", "Line 1 slope"}, {"Label12", "Line 2 slope"}, {"Label13", "Results of slope calculations:"}};
    QTest::newRow("Perpend")
        << "Perpend" << "Line Perpendicularity"
        << QStringList {"Text8", "Text7", "Text6", "Text5", "Command4", "Command3", "Command2", "Command1",
                        "Text4", "Text3", "Text2", "Text1", "Text9", "Text10", "Text8"}
        << "Command1"
        << relationLimits
        << relationButtons + Captions {
               {"Label1", "x(1):"}, {"Label2", "x(2):"}, {"Label3", "y(1):"}, {"Label4", "y(2):"},
               {"Label5", "Please enter the values for line I:"}, {"Label6", "Please enter the values for line II:"},
               {"Label7", "x(1):"}, {"Label8", "x(2):"}, {"Label9", "y(1):"}, {"Label10", "y(2):"},
               {"Label11", "Result of slope calculations:"}, {"Label12", "Line I slope:"},
               {"Label13", "Line II slope:"}}
        << relationNames
        << coordinateLabelNames + Names {
               {"Label5", "Please enter the values for line 1:"}, {"Label6", "Please enter the values for line 2:"},
               {"Label11", "Result of slope calculations:"}, {"Label12", "Line 1 slope"}, {"Label13", "Line 2 slope"}};
    // clang-format on
}

void DesignsTest::windowsAreAsDesigned()
{
    QFETCH(QString, window);
    QFETCH(QString, title);
    QFETCH(QStringList, tabChain);
    QFETCH(QString, defaultButton);
    QFETCH(Limits, limits);
    QFETCH(Captions, captions);
    QFETCH(Names, spokenNames);
    QFETCH(Names, labelNames);
    toolkit::FormWindow *form = showWindowNamed(window);
    QVERIFY(QTest::qWaitForWindowActive(form));
    QCOMPARE(form->windowTitle(), title);

    QStringList chain {QApplication::focusWidget()->objectName()};
    for (qsizetype stop = 1; stop < tabChain.size(); ++stop) {
        QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
        chain << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(chain, tabChain);

    // With no push button focused, the default button is the one marked.
    form->centralWidget()->setFocus();
    QStringList defaults;
    for (const QPushButton *button : form->findChildren<QPushButton *>()) {
        if (button->isDefault())
            defaults << button->objectName();
    }
    QCOMPARE(defaults, defaultButton.isEmpty() ? QStringList() : QStringList {defaultButton});

    for (const auto &[name, limit] : limits)
        QVERIFY2(named<QLineEdit>(form, name)->maxLength() == limit, qPrintable(name));

    // Every label and button, so that a caption in the wrong place shows.
    QCOMPARE(form->findChildren<QLabel *>().size() + form->findChildren<QPushButton *>().size(), captions.size());
    for (const auto &[name, caption] : captions) {
        const auto *label = named<QLabel>(form, name);
        const auto *button = named<QPushButton>(form, name);
        QVERIFY2(label != nullptr || button != nullptr, qPrintable(name));
        QCOMPARE(label != nullptr ? label->text() : button->text(), caption);
    }

    // Assistive technology hears each text box by its name, and finds the label
    // that names it.
    for (const auto &[name, spoken] : spokenNames) {
        QAccessibleInterface *box = QAccessible::queryAccessibleInterface(named<QLineEdit>(form, name));
        QCOMPARE(box->text(QAccessible::Name), spoken);
        const auto labelledBy = box->relations(QAccessible::Label);
        QCOMPARE(labelledBy.size(), 1);
        QVERIFY2(spoken.endsWith(labelledBy.constFirst().first->text(QAccessible::Name).remove(QLatin1Char(':'))),
                 qPrintable(spoken));
    }
    // Labels never take the focus, so a screen reader meets them only as it
    // reads the window through: each must be heard as its text box is, or as
    // the design's spoken name says ("line 1", not "line I", which a speech
    // synthesiser reads as "line eye").
    QCOMPARE(form->findChildren<QLabel *>().size(), labelNames.size());
    for (const auto &[name, spoken] : labelNames) {
        const QAccessibleInterface *label = QAccessible::queryAccessibleInterface(named<QLabel>(form, name));
        QVERIFY2(label != nullptr, qPrintable(name));
        QCOMPARE(label->text(QAccessible::Name), spoken);
    }
}

void DesignsTest::layoutsKeepTheDesignsShape_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("designSize");           // the client area, in twips
    QTest::addColumn<QList<QStringList>>("rows");    // controls side by side, left to right
    QTest::addColumn<QList<QStringList>>("columns"); // controls one above the other, top to bottom

    QTest::newRow("Select") << "Select" << QSize(4995, 2565) << QList<QStringList> {}
                            << QList<QStringList> {{"Command1", "Command2", "Command3", "Label1"}};
    for (const char *window : {"Parallel", "Perpend"}) {
        const QSize size = QLatin1String(window) == QLatin1String("Parallel") ? QSize(7365, 4485) : QSize(7155, 4350);
        const QStringList lineI = {"Text1", "Text2", "Text3", "Text4"};
        const QStringList lineII = {"Text5", "Text6", "Text7", "Text8"};
        QTest::newRow(window) << QString::fromLatin1(window) << size
                              << QList<QStringList> {lineI,
                                                     lineII,
                                                     {"Text9", "Text10"},
                                                     {"Command2", "Command3", "Command1", "Command4"}}
                              << QList<QStringList> {{"Text1", "Text5", "Text9", "Command2"}};
    }
}

void DesignsTest::layoutsKeepTheDesignsShape()
{
    QFETCH(QString, window);
    QFETCH(QSize, designSize);
    QFETCH(QList<QStringList>, rows);
    QFETCH(QList<QStringList>, columns);
    toolkit::FormWindow *form = showWindowNamed(window);
    QVERIFY(QTest::qWaitForWindowActive(form));

    // The client area keeps the design's proportions, and holds every control.
    const QWidget *client = form->centralWidget();
    const double designRatio = double(designSize.width()) / designSize.height();
    QVERIFY(std::abs(double(client->width()) / client->height() - designRatio) < 0.01);
    for (const QWidget *control : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QVERIFY2(client->rect().contains(control->geometry()), qPrintable(control->objectName()));
    QCOMPARE(form->minimumSize(), form->maximumSize());

    for (const QStringList &row : rows)
        QVERIFY2(inOneRowInOrder(client, row), qPrintable(row.join(u' ')));
    for (const QStringList &column : columns) {
        for (qsizetype i = 1; i < column.size(); ++i)
            QVERIFY2(place(client, column[i - 1]).bottom() < place(client, column[i]).top(), qPrintable(column[i]));
    }

    // Each label stands to the left of the text box it names, level with it.
    for (const QLabel *label : client->findChildren<QLabel *>()) {
        if (const QWidget *box = label->buddy()) {
            QVERIFY2(label->geometry().right() < box->geometry().left(), qPrintable(label->objectName()));
            QVERIFY2(std::abs(label->geometry().center().y() - box->geometry().center().y()) <= box->height() / 2,
                     qPrintable(label->objectName()));
        }
    }
    QCOMPARE(clippedCaptions(form), QStringList());
}

PROGRAM_TEST_MAIN(DesignsTest)
#include "tst_designs.moc"
