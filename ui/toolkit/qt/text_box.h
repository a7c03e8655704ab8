// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLineEdit>

namespace toolkit {

// A one-line text box of a form window.
//
// A key pressed with Alt or Meta held types nothing: on every desktop such a
// key is a command (a menu accelerator, a window-manager binding), never
// text, and the window system still sends it with the letter as its text.
// Characters that a layout makes with AltGr or a compose key come without
// either modifier and are typed as usual.
//
// A text box that takes the focus other than by a click has its whole value
// selected, so that typing replaces it. A screen reader hears a text box once as it
// takes the focus: its name, its whole value (selected) and its tooltip;
// TextBoxAccessible is what assistive technology is told of it.
class TextBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit TextBox(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    [[nodiscard]] bool wholeValueSelected() const;

    // Reports the selection once more, after the text box's arrival by Tab
    // has been reported in full. Qt reports the selection a Tab makes before
    // it reports the focus, and Orca 43 and 48 speak it then, ahead of the
    // text box's name, and the value again with the focus. Orca presents
    // only the newest selection report of a text box, which after this one
    // tells it nothing new, so the value is heard once, with the text box,
    // as selected. On every Qt version; no unit test sees it (the offscreen
    // platform passes no accessibility events on): without it, the speech
    // check's Tab steps hear the value twice.
    void reportSelectionOnceFocused();
};

} // namespace toolkit
