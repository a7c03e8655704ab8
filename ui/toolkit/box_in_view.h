// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace toolkit {

// Keeps an application-modal box and the window under it in view for as
// long as it lives.
//
// A box that blocks every window must never be out of sight: some window
// managers minimise a box along with its window, or on its own, and the
// program would then look frozen, every window refusing input for a box
// that cannot be seen. Whenever either is minimised, both come back at once,
// the box in front with the keyboard focus.
class BoxInView : public QObject
{
    Q_OBJECT

public:
    explicit BoxInView(QWidget *box);
    ~BoxInView() override;
    BoxInView(const BoxInView &) = delete;
    BoxInView &operator=(const BoxInView &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void bringBack();

    QPointer<QWidget> m_box;
    QPointer<QWidget> m_window;
    QTimer m_bringBack; // once the window manager has finished minimising
};

} // namespace toolkit
