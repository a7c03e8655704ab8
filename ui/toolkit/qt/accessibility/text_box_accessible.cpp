// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "text_box_accessible.h"

#include "ui/toolkit/qt/text_box.h"

#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>

namespace toolkit {

TextBoxAccessible::TextBoxAccessible(QLineEdit *box)
    : QAccessibleWidget(box, QAccessible::EditableText)
{
}

QAccessibleInterface *TextBoxAccessible::create(const QString & /*className*/, QObject *object)
{
    auto *textBox = qobject_cast<TextBox *>(object);
    return textBox != nullptr ? new TextBoxAccessible(textBox) : nullptr;
}

QLineEdit *TextBoxAccessible::box() const
{
    return static_cast<QLineEdit *>(widget());
}

QString TextBoxAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return box()->text();
    return QAccessibleWidget::text(t);
}

void TextBoxAccessible::setText(QAccessible::Text t, const QString &text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    if (!box()->isReadOnly())
        box()->setText(text);
}

QAccessible::State TextBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !box()->isReadOnly();
    state.readOnly = box()->isReadOnly();
    state.selectableText = true;
    return state;
}

void *TextBoxAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

void TextBoxAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && box()->hasSelectedText()) {
        *startOffset = box()->selectionStart();
        *endOffset = box()->selectionEnd();
    }
}

int TextBoxAccessible::selectionCount() const
{
    return box()->hasSelectedText() ? 1 : 0;
}

void TextBoxAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void TextBoxAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        box()->deselect();
}

void TextBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        box()->setSelection(startOffset, endOffset - startOffset);
}

int TextBoxAccessible::cursorPosition() const
{
    return box()->cursorPosition();
}

void TextBoxAccessible::setCursorPosition(int position)
{
    box()->setCursorPosition(position);
}

QString TextBoxAccessible::text(int startOffset, int endOffset) const
{
    if (startOffset > endOffset)
        return {};
    return box()->text().mid(startOffset, endOffset - startOffset);
}

int TextBoxAccessible::characterCount() const
{
    return static_cast<int>(box()->text().size());
}

QRect TextBoxAccessible::characterRect(int offset) const
{
    const QString value = box()->text();
    if (offset < 0 || offset > value.size())
        return {};
    // The text is laid out in one line in the text box's font; the cursor's
    // rectangle tells where that line stands after any scrolling.
    // Each edge is measured from the start of the text, so that the
    // rectangles of neighbouring characters meet, without overlap.
    const QFontMetrics metrics(box()->font());
    const QRect cursor = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int origin = cursor.center().x() - metrics.horizontalAdvance(value.left(box()->cursorPosition()));
    const int left = origin + metrics.horizontalAdvance(value.left(offset));
    // Past the last character stands only the caret: no width, but the
    // line's height, so that a magnifier following the caret finds it.
    const int right = offset == value.size() ? left : origin + metrics.horizontalAdvance(value.left(offset + 1));
    const QRect local(left, cursor.top(), right - left, cursor.height());
    return {box()->mapToGlobal(local.topLeft()), local.size()};
}

int TextBoxAccessible::offsetAtPoint(const QPoint &point) const
{
    // The text box lays its text out once and finds the nearest cursor
    // position in it. Its layout places characters to a fraction of a pixel,
    // the rectangles reported above to whole pixels, so in some fonts the
    // two disagree by a character near an edge: from the character after
    // that position, step towards the point until a rectangle holds it. One
    // or two steps, not one per character: a long pasted value must not
    // make this quadratic.
    const int size = static_cast<int>(box()->text().size());
    if (size == 0)
        return -1;
    int offset = std::clamp(box()->cursorPositionAt(box()->mapFromGlobal(point)), 0, size - 1);
    QRect drawn = characterRect(offset);
    while (point.x() < drawn.left() && offset > 0)
        drawn = characterRect(--offset);
    while (point.x() > drawn.right() && offset < size - 1)
        drawn = characterRect(++offset);
    return drawn.contains(point) ? offset : -1;
}

void TextBoxAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The text box scrolls to keep its cursor in view: the end first, then the start.
    box()->setCursorPosition(endIndex);
    box()->setCursorPosition(startIndex);
}

QString TextBoxAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // Plain text throughout: one run, with no attributes, from start to end.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void TextBoxAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void TextBoxAccessible::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

void TextBoxAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    // As if typed: the text box's limit holds, and a read-only text box keeps its text.
    if (box()->isReadOnly() || startOffset < 0 || startOffset > endOffset || endOffset > characterCount())
        return;
    box()->setSelection(startOffset, endOffset - startOffset);
    box()->insert(text);
}

} // namespace toolkit
