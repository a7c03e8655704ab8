// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "form_window.h"

#include "caption_space.h"
#include "client_area.h"
#include "menu_bar.h"
#include "widget_operations.h"
#include "screen_room.h"
#include "text_box.h"

#include "accessibility/spoken_name.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace toolkit {
namespace {

constexpr double TwipsPerPixel = 15.0;
// No caption is drawn smaller than this to make a window fit: on a screen
// that small, or with no free area at all, the window stays readable and
// the desktop's own way with a window too large applies.
constexpr double SmallestPointSize = 6.0;
constexpr int SmallestPixelSize = 8;
constexpr int MaxShrinkSteps = 24;

int toPixels(int twips, double scale)
{
    return static_cast<int>(std::lround(twips * scale / TwipsPerPixel));
}

bool takesFocus(ControlKind kind)
{
    return kind == ControlKind::TextBox || kind == ControlKind::PushButton || kind == ControlKind::DefaultButton;
}

} // namespace

FormWindow::FormWindow(const QString &caption, TwipSize clientSize, std::span<const ControlRow> controls,
                       QWidget *parent)
    : QMainWindow(parent)
    , m_controls(controls)
    , m_clientSize(clientSize)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    // A title and a close box, but no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    m_client = new ClientArea(this);
    m_client->setObjectName(QStringLiteral("client"));
    setCentralWidget(m_client);
    std::vector<QWidget *> widgets(controls.size());
    std::ranges::transform(controls, widgets.begin(), [this](const ControlRow &row) { return createControl(row); });
    chainTabOrder(controls, widgets);
    for (const ControlRow &row : controls) {
        if (!row.buddy.empty())
            label(row.name)->setBuddy(control(row.buddy)); // "labelled by", as assistive technology reads it
    }
    for (const ControlRow &row : controls) {
        if (!row.spokenName.empty())
            setSpokenName(control(row.name), toQString(row.spokenName));
    }
    placeControls();
    // The client area has the design's size; the frame adds only what the
    // menu bar needs above it, and nothing can resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    m_focusTracking = connect(qApp, &QApplication::focusChanged, this, [this] { markDefaultButton(); });
    markDefaultButton();
}

FormWindow::~FormWindow()
{
    // Focus moves while QWidget tears the window down; this part is gone by then.
    disconnect(m_focusTracking);
    if (m_program != nullptr) {
        m_program->m_form = nullptr; // it goes first: it is not to take this window with it
        delete std::exchange(m_program, nullptr);
    }
}

MenuBar *FormWindow::formMenuBar()
{
    if (m_menuBar == nullptr) {
        m_menuBar = new MenuBar(this);
        setMenuBar(m_menuBar);
        placeControls(); // the bar takes its share of the screen
    }
    return m_menuBar;
}

Menu *FormWindow::addMenu(const QString &caption)
{
    return formMenuBar()->addDropDownMenu(caption);
}

MenuItem *FormWindow::addMenuItem(Menu *menu, const QString &caption, MenuAnswer answer, std::function<void()> command)
{
    return formMenuBar()->addItem(menu, caption, answer, [this, command = std::move(command)] { runCommand(command); });
}

void FormWindow::runCommand(const std::function<void()> &command)
{
    dispatch(this, command, m_failureWords);
}

MenuItem *FormWindow::addMenuItem(const QString &caption, MenuAnswer answer, std::function<void()> command)
{
    return addMenuItem(nullptr, caption, answer, std::move(command));
}

void FormWindow::markDefaultButton()
{
    // Outside a dialog Qt unmarks an auto-default button that loses the
    // focus and never marks the window's default button again, so the mark
    // is set here: on the focused push button, else on the default button.
    auto *focusedButton = qobject_cast<QPushButton *>(focusWidget());
    if (focusedButton != nullptr && focusedButton->parentWidget() != m_client)
        focusedButton = nullptr;
    const QPushButton *marked = focusedButton != nullptr ? focusedButton : m_defaultButton;
    for (QPushButton *pushButton : m_client->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly))
        pushButton->setDefault(pushButton == marked);
}

QWidget *FormWindow::createControl(const ControlRow &row)
{
    QWidget *widget = nullptr;
    switch (row.kind) {
    case ControlKind::Label:
        widget = new Label(toQString(row.caption), m_client);
        break;
    case ControlKind::TextBox:
    case ControlKind::HiddenTextBox: {
        auto *box = new TextBox(m_client);
        box->setMaxLength(row.maxLength == NoLimit ? std::numeric_limits<int>::max() : row.maxLength);
        setBoxText(box, toQString(row.caption));
        if (row.kind == ControlKind::HiddenTextBox) {
            box->setFocusPolicy(Qt::NoFocus);
            box->setHidden(true); // and so out of reach of assistive technology too (ClientArea)
        }
        widget = box;
        break;
    }
    case ControlKind::PushButton:
    case ControlKind::DefaultButton: {
        auto *pushButton = new PushButton(toQString(row.caption), m_client);
        // Outside a dialog Qt lets Enter press a focused button only when
        // it is an auto-default one.
        pushButton->setAutoDefault(true);
        if (row.kind == ControlKind::DefaultButton)
            m_defaultButton = pushButton;
        widget = pushButton;
        break;
    }
    }
    widget->setObjectName(toQString(row.name));
    return widget;
}

double FormWindow::captionScale() const
{
    // One factor for the whole window keeps the design's proportions.
    double scale = 1.0;
    for (const ControlRow &row : m_controls) {
        const QSize needed = captionSpace(control(row.name));
        const double designWidth = row.width / TwipsPerPixel;
        const double designHeight = row.height / TwipsPerPixel;
        scale = std::max({scale, needed.width() / designWidth, needed.height() / designHeight});
    }
    // Pixels are whole: round the factor up so rounding never clips a caption.
    return std::ceil(scale * 100.0) / 100.0;
}

double FormWindow::fittingScale() const
{
    // The largest factor whose window fits the screen's free area, with the
    // menu bar and the desktop's frame around the client area.
    const QScreen *onScreen = screen();
    if (onScreen == nullptr)
        return std::numeric_limits<double>::infinity();
    const QRect area = workArea(onScreen);
    const QMargins frame = windowFrame(this).margins;
    const int menuHeight = m_menuBar != nullptr ? m_menuBar->sizeHint().height() : 0;
    const double width = (area.width() - frame.left() - frame.right()) * TwipsPerPixel / m_clientSize.width;
    const double height
        = (area.height() - frame.top() - frame.bottom() - menuHeight) * TwipsPerPixel / m_clientSize.height;
    return std::floor(std::min(width, height) * 100.0) / 100.0;
}

void FormWindow::placeControls()
{
    m_placing = true; // the font set here changes nothing more to lay out
    if (m_fontShrunk) {
        setFont(QFont()); // back to the application's font, whatever it is now
        m_fontShrunk = false;
    }
    m_frameUsed = windowFrame(this).margins;
    double scale = captionScale();
    const double fitting = fittingScale();
    // A font a little smaller each time, until the captions fit a window that
    // fits, or the font reaches the smallest size. Text is laid out in whole
    // pixels (and a variable font is hinted at each size), so a font a step
    // smaller may need as much room as before: the next step goes on from it.
    for (int attempt = 0; scale > fitting && attempt < MaxShrinkSteps; ++attempt) {
        QFont smaller = font();
        const double shrink = std::max(fitting, 0.0) / scale * 0.98;
        if (smaller.pointSizeF() > 0) {
            if (smaller.pointSizeF() <= SmallestPointSize)
                break;
            smaller.setPointSizeF(std::max(SmallestPointSize, smaller.pointSizeF() * shrink));
        } else {
            if (smaller.pixelSize() <= SmallestPixelSize)
                break;
            smaller.setPixelSize(std::max(
                SmallestPixelSize, std::min(smaller.pixelSize() - 1, static_cast<int>(smaller.pixelSize() * shrink))));
        }
        setFont(smaller);
        m_fontShrunk = true;
        scale = captionScale();
    }
    m_scale = scale;
    m_placing = false;

    for (const ControlRow &row : m_controls) {
        control(row.name)->setGeometry(toPixels(row.left, m_scale), toPixels(row.top, m_scale),
                                       toPixels(row.width, m_scale), toPixels(row.height, m_scale));
    }
    m_client->setFixedSize(toPixels(m_clientSize.width, m_scale), toPixels(m_clientSize.height, m_scale));
    if (isVisible())
        keepOnScreenLater();
}

// The analyser cannot see that Qt deletes a queued call once it has run.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
void FormWindow::keepOnScreenLater()
{
    // Once the window has its new size: a window that grew where it stands
    // may reach past the screen's edge, and is moved back inside. On Wayland
    // no client may place its window: the compositor keeps it where it
    // stood, as it keeps a GTK program's (the window still fits its free
    // area, so it can be moved there whole, and opens there whole). Shown
    // anew for the compositor to place, it would lose the activation now
    // and then, and be announced afresh.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (screen() == nullptr || !isVisible())
                return;
            const QRect frame = frameGeometry();
            const QRect inside = keptInside(frame, workArea(screen()));
            if (inside.topLeft() != frame.topLeft())
                move(inside.topLeft());
        },
        Qt::QueuedConnection);
}

void FormWindow::followScreen()
{
    // The screen the window is on, its size and its free area (a panel that
    // grows with the text size, a screen unplugged): laid out anew for each.
    QWindow *handle = windowHandle();
    if (handle == nullptr || m_followedWindow == handle)
        return;
    m_followedWindow = handle;
    connect(handle, &QWindow::screenChanged, this, [this](QScreen *newScreen) {
        disconnect(m_screenTracking);
        if (newScreen != nullptr) {
            m_screenTracking
                = connect(newScreen, &QScreen::availableGeometryChanged, this, [this] { placeControlsLater(); });
        }
        placeControlsLater();
    });
    if (handle->screen() != nullptr) {
        m_screenTracking
            = connect(handle->screen(), &QScreen::availableGeometryChanged, this, [this] { placeControlsLater(); });
    }
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

void FormWindow::chainTabOrder(std::span<const ControlRow> controls, const std::vector<QWidget *> &widgets)
{
    std::vector<std::size_t> focusable; // positions in the table
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (takesFocus(controls[i].kind))
            focusable.push_back(i);
    }
    std::ranges::sort(focusable, {}, [&controls](std::size_t i) { return controls[i].tabIndex; });
    for (std::size_t i = 1; i < focusable.size(); ++i)
        setTabOrder(widgets[focusable[i - 1]], widgets[focusable[i]]);
    if (!focusable.empty())
        widgets[focusable.front()]->setFocus();
}

QWidget *FormWindow::control(std::string_view name) const
{
    auto *widget = m_client->findChild<QWidget *>(toQString(name), Qt::FindDirectChildrenOnly);
    if (widget == nullptr)
        throw std::logic_error("no control named " + std::string(name));
    return widget;
}

template<class Control>
Control *FormWindow::typedControl(std::string_view name, const char *kind) const
{
    auto *found = dynamic_cast<Control *>(control(name));
    if (found == nullptr)
        throw std::logic_error(std::string(name) + " is not a " + kind);
    return found;
}

TextBox *FormWindow::textBox(std::string_view name) const
{
    return typedControl<TextBox>(name, "text box");
}

PushButton *FormWindow::button(std::string_view name) const
{
    return typedControl<PushButton>(name, "push button");
}

Label *FormWindow::label(std::string_view name) const
{
    return typedControl<Label>(name, "label");
}

void FormWindow::keyPressEvent(QKeyEvent *event)
{
    // Text boxes pass Enter on to their window; a focused push button has
    // already taken it. Esc, with no cancel button, falls through unused.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool plain = event->modifiers() == Qt::NoModifier
        || (event->key() == Qt::Key_Enter && event->modifiers() == Qt::KeypadModifier);
    if (enter && plain && m_defaultButton != nullptr) {
        m_defaultButton->click(); // a click of its own, outside any command: through dispatch
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// The analyser cannot see that Qt deletes a queued call once it has run.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
bool FormWindow::event(QEvent *event)
{
    // The application's font has changed (the desktop's text size): the
    // window is laid out for it once every control has taken it. A window
    // whose own font stopped at what fits hears of it only as the
    // application's change.
    const bool fontChanged = event->type() == QEvent::FontChange || event->type() == QEvent::ApplicationFontChange;
    if (fontChanged && !m_placing)
        placeControlsLater();
    // The desktop says how large its frame is only once the window is
    // shown (and on X11 framed, which moves it): laid out again for the
    // frame it has, where the estimate was off.
    if (event->type() == QEvent::Show || event->type() == QEvent::Move) {
        followScreen();
        const WindowFrame frame = windowFrame(this);
        if (frame.reported && frame.margins != m_frameUsed)
            placeControlsLater();
    }
    return QMainWindow::event(event);
}

void FormWindow::placeControlsLater()
{
    if (m_placingQueued)
        return;
    m_placingQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_placingQueued = false;
            placeControls();
        },
        Qt::QueuedConnection);
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

void FormWindow::closeEvent(QCloseEvent *event)
{
    // While a message box is up no command runs, so a close request can only come
    // from the desktop. Qt refuses it on X11 but lets it through on Wayland,
    // where the window and the values typed into it would be lost.
    if (QApplication::activeModalWidget() != nullptr) {
        event->ignore();
        return;
    }
    m_closed = true;
    event->accept();
}

} // namespace toolkit
