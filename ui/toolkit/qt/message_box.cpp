// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "message_box.h"

#include "widget_operations.h"

#include "accessibility/message_button_accessible.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QStyle>

#include <memory>

namespace toolkit {
namespace {

// The style makes a new OK icon for every message box, and Qt's pixmap cache keeps
// what each one drew under keys of its own. The cache is bounded, so memory
// would level off, but only once it held megabytes of copies of one picture,
// crowding out what else it caches. Every message box shares one icon instead.
const QIcon &okButtonIcon()
{
    static QIcon icon;
    if (icon.isNull()) {
        icon = QApplication::style()->standardIcon(QStyle::SP_DialogOkButton);
        qAddPostRoutine([] { icon = QIcon(); }); // released with the application, not after it
    }
    return icon;
}

// Keeps a message box and the window under it in view for as long as it lives.
class BoxInView : public QObject
{
public:
    explicit BoxInView(QWidget *box)
        : m_box(box)
        , m_window(box->parentWidget() != nullptr ? box->parentWidget()->window() : nullptr)
    {
        m_box->installEventFilter(this);
        if (!m_window.isNull())
            m_window->installEventFilter(this);
    }

    ~BoxInView() override
    {
        if (!m_box.isNull())
            m_box->removeEventFilter(this);
        if (!m_window.isNull())
            m_window->removeEventFilter(this);
    }

    BoxInView(const BoxInView &) = delete;
    BoxInView &operator=(const BoxInView &) = delete;

protected:
    // The analyser cannot see that Qt deletes a queued call once it has run.
    // NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Not from inside the state change, where undoing it would be undone
        // in turn: a queued call runs once control is back in the event loop.
        if (event->type() == QEvent::WindowStateChange && static_cast<QWidget *>(watched)->isMinimized()
            && !m_bringBackQueued) {
            m_bringBackQueued = true;
            QMetaObject::invokeMethod(this, &BoxInView::bringBack, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }
    // NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

private:
    void bringBack()
    {
        m_bringBackQueued = false;
        if (m_box.isNull() || !m_box->isVisible())
            return; // dismissed in the meantime
        if (!m_window.isNull())
            showUnminimised(m_window);
        showUnminimised(m_box);
        m_box->raise();
        m_box->activateWindow();
    }

    QPointer<QWidget> m_box;
    QPointer<QWidget> m_window;
    bool m_bringBackQueued = false; // the message box and its window go down together: one call for both
};

} // namespace

void showMessage(QWidget *parent, const QString &prompt, const QString &title, MessageIcon icon)
{
    // A message box outlives its closing until the next message box of its window, or the
    // window, goes. Qt tells assistive technology that the message box's window is
    // no longer active once the window system has moved the focus, after
    // the message box has closed; Orca reads that report a moment later still, and
    // finding the message box deleted it keeps it as the active window and then
    // takes the window under it coming back for one already active, saying
    // its name without its role.
    if (parent != nullptr) {
        for (QMessageBox *closed : parent->findChildren<QMessageBox *>(Qt::FindDirectChildrenOnly)) {
            if (!closed->isVisible())
                delete closed;
        }
    }
    const auto boxIcon = icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::Information;
    auto *box = new QMessageBox(boxIcon, title, prompt, QMessageBox::Ok, parent);
    // Owns a message box without a parent until this call ends; read by no one.
    // cppcheck-suppress unreadVariable
    const std::unique_ptr<QMessageBox> ownedHere(parent == nullptr ? box : nullptr);
    box->setWindowModality(Qt::ApplicationModal);
    QAbstractButton *ok = box->button(QMessageBox::Ok);
    if (!ok->icon().isNull())
        ok->setIcon(okButtonIcon());
    labelButtonByText(box, ok);
    const BoxInView inView(box);
    box->exec();
}

void showMessage(QWidget *parent, const Message &message)
{
    showMessage(parent, toQString(message.prompt), toQString(message.title), message.icon);
}

} // namespace toolkit
