// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>

class QLineEdit;

namespace toolkit {

// What assistive technology is told of a TextBox: an editable one-line text
// whose value is its whole text.
//
// Qt 6.4 reports a line edit's text attributes as empty runs (start and end
// both at the offset asked about), and Orca, reading a value run by run,
// then speaks it without its last character: "10" is heard as "1". Here the
// one run of plain text spans the whole value, as on GTK. Written for Qt 6.4
// (Debian 12) and kept on later versions, where it gives the same answer;
// without it, ToolkitTest::textBoxValueIsOnePlainRun fails on Qt 6.4 (and
// so do the tests of reading and editing through assistive technology), and
// the speech check hears "1" for "10" with Orca 43.
class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface
{
public:
    explicit TextBoxAccessible(QLineEdit *box);

    // For the program's factory (accessibility.cpp): the interface of every TextBox.
    static QAccessibleInterface *create(const QString &className, QObject *object);

    [[nodiscard]] QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    [[nodiscard]] QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    [[nodiscard]] int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    [[nodiscard]] int cursorPosition() const override;
    void setCursorPosition(int position) override;
    [[nodiscard]] QString text(int startOffset, int endOffset) const override;
    [[nodiscard]] int characterCount() const override;
    [[nodiscard]] QRect characterRect(int offset) const override;
    [[nodiscard]] int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    [[nodiscard]] QLineEdit *box() const;
};

} // namespace toolkit
