// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "ui/toolkit/qt/application.h"

#include <QStyle>
#include <QTest>

#include <array>

// The program started with Qt's own options on its command line: it reads
// none of them, while the platform named in its environment still holds.
class CommandLineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void argumentsAreTheProgramNameAlone();
    void reverseIsNotRead();
    void styleIsNotRead();
    void platformComesFromTheEnvironment();
};

void CommandLineTest::argumentsAreTheProgramNameAlone()
{
    QCOMPARE(QCoreApplication::arguments(), QStringList {QStringLiteral("slopometer")});
}

void CommandLineTest::reverseIsNotRead()
{
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

void CommandLineTest::styleIsNotRead()
{
    // What the user sees is drawn by the style Qt chose, not the one the
    // command line names.
    const QString drawnWith = QApplication::style()->name();
    QVERIFY2(!drawnWith.isEmpty(), "the application's style has no name");
    QVERIFY2(drawnWith.compare(QLatin1String("windows"), Qt::CaseInsensitive) != 0, qPrintable(drawnWith));
}

void CommandLineTest::platformComesFromTheEnvironment()
{
    QCOMPARE(QGuiApplication::platformName(), qEnvironmentVariable("QT_QPA_PLATFORM"));
}

int main(int argc, char *argv[])
{
    char name[] = "slopometer";
    char reverse[] = "-reverse";
    char style[] = "-style";
    char windows[] = "windows";
    std::array<char *, 5> commandLine {name, reverse, style, windows, nullptr};
    // cppcheck-suppress unreadVariable ; it lives for the whole of main()
    toolkit::Application app(static_cast<int>(commandLine.size()) - 1, commandLine.data());

    CommandLineTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_command_line.moc"
