// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

// The yardstick for start-up: a minimal Qt Widgets program with one
// fixed-size window of the given size, three push buttons and a label.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const int width = arguments.value(1, QStringLiteral("360")).toInt();
    const int height = arguments.value(2, QStringLiteral("185")).toInt();

    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.setFixedSize(width, height);
    const int column = width * 1080 / 4995;
    const int buttonWidth = width * 2655 / 4995;
    const int buttonHeight = height * 375 / 2565;
    const char *captions[] = {"Perpendicular Slopometer", "Parallel Slopometer", "Close"};
    for (int i = 0; i < 3; ++i) {
        auto *button = new QPushButton(QString::fromLatin1(captions[i]), &window);
        button->setGeometry(column, height * (360 + 600 * i) / 2565, buttonWidth, buttonHeight);
    }
    auto *label = new QLabel(QStringLiteral("Choose a test for two lines."), &window);
    label->setGeometry(width * 1320 / 4995, height * 2160 / 2565, width * 2295 / 4995, height * 255 / 2565);
    window.show();
    return QApplication::exec();
}
