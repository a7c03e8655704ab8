// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "message_button_accessible.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace toolkit {

// Presents a button of a message box, taking its name from the caption, its state from the button
// and its labels from their buddies, and turning a press into a click. labelButtonByText sets the
// buddy that relations later searches for, so the two depend on each other. Other requests go on
// to QAccessibleWidget.
MessageButtonAccessible::MessageButtonAccessible(QAbstractButton *button)
    : QAccessibleWidget(button, QAccessible::Button)
{
}

QAccessibleInterface *MessageButtonAccessible::create(const QString & /*className*/, QObject *object)
{
    auto *boxButton = qobject_cast<QAbstractButton *>(object);
    // window() climbs to the enclosing window, so a button nested in the box's button row matches
    // too.
    if (boxButton == nullptr || qobject_cast<QMessageBox *>(boxButton->window()) == nullptr)
        return nullptr;
    return new MessageButtonAccessible(boxButton);
}

QAbstractButton *MessageButtonAccessible::button() const
{
    return static_cast<QAbstractButton *>(widget());
}

QString MessageButtonAccessible::text(QAccessible::Text t) const
{
    // An accessible name set on the button wins over its caption.
    if (t == QAccessible::Name && button()->accessibleName().isEmpty()) {
        QString caption = button()->text();
        // "&OK" is shown as OK with its mnemonic underlined; "&&" is an ampersand.
        caption.replace(QLatin1String("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
        // The placeholder carries a doubled ampersand past the removal: "A && &B" becomes "A \x01
        // B", then "A & B".
        return caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State MessageButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = button()->isDown();
    if (const auto *pushButton = qobject_cast<const QPushButton *>(button()))
        state.defaultButton = pushButton->isDefault();
    return state;
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
MessageButtonAccessible::relations(QAccessible::Relation match) const
{
    auto found = QAccessibleWidget::relations(match);
    // match is a set of flags, so labels are searched for whenever their bit is among those asked
    // for.
    if ((match & QAccessible::Label) == 0)
        return found;
    // Qt 6.4 finds only the labels beside the button, Qt 6.11 the message
    // box's text too: each label is given once, or a screen reader reads it twice.
    for (QLabel *label : button()->window()->findChildren<QLabel *>()) {
        if (label->buddy() != button())
            continue;
        QAccessibleInterface *labelInterface = QAccessible::queryAccessibleInterface(label);
        // Comparing pointers is enough, as Qt keeps one interface per object.
        const bool known = std::any_of(found.cbegin(), found.cend(),
                                       [labelInterface](const auto &pair) { return pair.first == labelInterface; });
        if (!known)
            found.append({labelInterface, QAccessible::Label});
    }
    return found;
}

QStringList MessageButtonAccessible::actionNames() const
{
    return QStringList {pressAction()} + QAccessibleWidget::actionNames();
}

void MessageButtonAccessible::doAction(const QString &actionName)
{
    // click() does nothing on a disabled button.
    if (actionName == pressAction())
        button()->click();
    else
        QAccessibleWidget::doAction(actionName);
}

void labelButtonByText(QMessageBox *box, QAbstractButton *button)
{
    for (QLabel *label : box->findChildren<QLabel *>()) {
        // The label is recognised by its text alone, so the box's text must be set before this
        // runs.
        if (label->text() == box->text())
            label->setBuddy(button);
    }
}

} // namespace toolkit
