// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "program_test_main.h"
#include "application_loop.h"
#include "message_catcher.h"
#include "open_windows.h"

#include "ui/toolkit/show_window.h"
#include "ui/windows/relation_window.h"
#include "ui/windows/select.h"

#include <QApplication>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace {

// A window as the program shows it: its class, its caption, and whether it
// is a relation window by what it is, not by what any map says of it.
struct SeenWindow
{
    QString caption;
    bool relation = false;

    bool operator==(const SeenWindow &) const = default;
};

using SeenWindows = QMap<QString, SeenWindow>; // by class name

SeenWindow seen(const toolkit::FormWindow *window)
{
    return {window->windowTitle(), dynamic_cast<const windows::RelationWindow *>(window->programWindow()) != nullptr};
}

QString className(const toolkit::FormWindow *window)
{
    // The map names a window by its class alone, without the namespace.
    const toolkit::Window &shown = *window->programWindow();
    char *name = abi::__cxa_demangle(typeid(shown).name(), nullptr, nullptr, nullptr);
    const QString qualified = QString::fromLatin1(name);
    std::free(name); // NOLINT(cppcoreguidelines-no-malloc): the demangler's
    return qualified.section(QStringLiteral("::"), -1);
}

char *toString(const SeenWindows &windows)
{
    QStringList lines;
    for (auto it = windows.cbegin(); it != windows.cend(); ++it)
        lines << QStringLiteral("%1 \"%2\"%3")
                     .arg(it.key(), it->caption, it->relation ? QStringLiteral(", relation") : QString());
    return qstrdup(qPrintable(lines.join(QStringLiteral("; "))));
}

} // namespace

// The tests' map of windows (open_windows.h), against the windows the
// program itself opens: a window the map leaves out, or calls other than it
// is, would silently drop out of every test that runs on each window.
class WindowMapTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void mapIsTheProgramsWindows();
};

void WindowMapTest::cleanup()
{
    closeEveryWindow();
}

void WindowMapTest::mapIsTheProgramsWindows()
{
    // Every window the program can open, found as a student finds them: from
    // the first window main() shows, pressing every button of every window
    // reached, each message box dismissed by its OK.
    MessageCatcher messages;
    SeenWindows reached;
    QList<QPointer<toolkit::FormWindow>> toVisit {toolkit::showWindow<windows::Select>()->form()};
    while (!toVisit.isEmpty()) {
        const QPointer<toolkit::FormWindow> window = toVisit.takeFirst();
        if (window.isNull() || reached.contains(className(window)))
            continue;
        reached.insert(className(window), seen(window));
        const QList<QPushButton *> buttons = window->centralWidget()->findChildren<QPushButton *>();
        for (const QPointer<QPushButton> button : buttons) {
            if (window.isNull() || !window->isVisible() || button.isNull())
                break; // closed by one of its own buttons
            QTest::mouseClick(button, Qt::LeftButton);
            for (toolkit::Window *open : openWindows<toolkit::Window>())
                toVisit.append(open->form());
        }
    }
    messages.take();
    const SeenWindows program {
        {QStringLiteral("Select"), {QStringLiteral("Selection Screen"), false}},
        {QStringLiteral("Parallel"), {QStringLiteral("Parallel Lines"), true}},
        {QStringLiteral("Perpend"), {QStringLiteral("Line Perpendicularity"), true}},
    };
    QCOMPARE(reached, program);
    closeEveryWindow();

    // The map names each of them once, opens it, and says what it is.
    SeenWindows mapped;
    for (const ProgramWindow &entry : programWindows()) {
        const QString name = QString::fromLatin1(entry.name);
        QVERIFY2(!mapped.contains(name), qPrintable(name + QStringLiteral(" is in the map twice")));
        const QPointer<toolkit::FormWindow> shown = entry.show();
        QVERIFY2(shown != nullptr && className(shown) == name,
                 qPrintable(name + QStringLiteral(" opens ")
                            + (shown != nullptr ? className(shown) : QStringLiteral("nothing"))));
        QVERIFY2(entry.relation == seen(shown).relation,
                 qPrintable(name
                            + (entry.relation ? QStringLiteral(": the map calls it a relation window; it is none")
                                              : QStringLiteral(": the map calls it no relation window; it is one"))));
        mapped.insert(name, seen(shown));
        closeEveryWindow();
    }
    QCOMPARE(mapped, reached);
}

PROGRAM_TEST_MAIN(WindowMapTest)
#include "tst_window_map.moc"
