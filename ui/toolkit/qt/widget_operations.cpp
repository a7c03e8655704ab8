// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "widget_operations.h"

#include "click_command.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QWidget>

namespace toolkit {

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string toUtf8(const QString &text)
{
    QString characters = text;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        if (characters.at(i).isHighSurrogate() && i + 1 < characters.size() && characters.at(i + 1).isLowSurrogate())
            ++i;
        else if (characters.at(i).isSurrogate())
            characters[i] = QChar::ReplacementCharacter;
    }
    return characters.toStdString();
}

QString boxText(const QLineEdit *box)
{
    return box->text();
}

void setBoxText(QLineEdit *box, const QString &text)
{
    box->setText(text);
    // QLineEdit puts the cursor at the end and scrolls there; a written text box
    // reads from its start, so that "-0.142857…" never shows as "142857…".
    // The text box with the focus has its new value selected, as on entry, so
    // that typing replaces it; shown from its start all the same.
    if (box->hasFocus())
        box->setSelection(static_cast<int>(text.size()), -static_cast<int>(text.size()));
    else
        box->setCursorPosition(0);
}

void pressButton(QAbstractButton *button)
{
    if (const ClickCommand *command = ClickCommand::of(button))
        command->run();
    else
        button->click();
}

void showUnminimised(QWidget *window)
{
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
}

void closeWindow(QWidget *window)
{
    window->close();
}

} // namespace toolkit
