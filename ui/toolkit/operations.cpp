// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "operations.h"

#include "box_in_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QStyle>

namespace toolkit {
namespace {

// The style makes a new OK icon for every box, and Qt's pixmap cache keeps
// what each one drew under keys of its own. The cache is bounded, so memory
// would level off, but only once it held megabytes of copies of one picture,
// crowding out what else it caches. Every box shares one icon instead.
const QIcon &okButtonIcon()
{
    static QIcon icon;
    if (icon.isNull()) {
        icon = QApplication::style()->standardIcon(QStyle::SP_DialogOkButton);
        qAddPostRoutine([] { icon = QIcon(); }); // released with the application, not after it
    }
    return icon;
}

} // namespace

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString getText(const QLineEdit *box)
{
    return box->text();
}

void setText(QLineEdit *box, const QString &text)
{
    box->setText(text);
    // QLineEdit puts the cursor at the end and scrolls there; a written box
    // reads from its start, so that "-0.142857…" never shows as "142857…".
    box->setCursorPosition(0);
}

void pressButton(QAbstractButton *button)
{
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

void showMessage(QWidget *parent, const QString &prompt, const QString &title, geometry::MessageIcon icon)
{
    const auto boxIcon = icon == geometry::MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::Information;
    QMessageBox box(boxIcon, title, prompt, QMessageBox::Ok, parent);
    box.setWindowModality(Qt::ApplicationModal);
    if (QAbstractButton *ok = box.button(QMessageBox::Ok); !ok->icon().isNull())
        ok->setIcon(okButtonIcon());
    const BoxInView inView(&box);
    box.exec();
}

} // namespace toolkit
