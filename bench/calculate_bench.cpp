// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

// Calculate end to end in the real windows (offscreen): from the click on
// Calculate to the verdict message box, or the failure report, being shown. Each
// message box is closed with its OK button as soon as it has been timed.
#include "ui/toolkit/qt/controls.h"
#include "ui/toolkit/qt/form_window.h"
#include "ui/toolkit/show_window.h"
#include "ui/windows/parallel.h"
#include "ui/windows/perpend.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// Notes when a message box is shown, then dismisses it.
class BoxTimer : public QObject
{
public:
    BoxTimer() { qApp->installEventFilter(this); }
    Clock::time_point shownAt;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<QMessageBox *>(watched);
        if (box != nullptr && event->type() == QEvent::Show) {
            shownAt = Clock::now();
            QMetaObject::invokeMethod(
                box, [box] { box->button(QMessageBox::Ok)->click(); }, Qt::QueuedConnection);
        }
        return false;
    }
};

template<class Window>
void calculate(benchmark::State &state, bool failing)
{
    BoxTimer timer;
    Window *window = toolkit::showWindow<Window>();
    window->Text2->setText(failing ? window->Text1->text() : window->Text2->text()); // line I vertical
    for (auto _ : state) {
        const Clock::time_point clicked = Clock::now();
        QTest::mouseClick(window->Command1, Qt::LeftButton);
        state.SetIterationTime(std::chrono::duration<double>(timer.shownAt - clicked).count());
    }
    window->form()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    using Calculation = void (*)(benchmark::State &, bool);
    const struct
    {
        const char *name;
        Calculation calculation;
        bool failing;
    } cases[] = {
        {"calculate/Parallel/default example", calculate<windows::Parallel>, false},
        {"calculate/Perpend/default example", calculate<windows::Perpend>, false},
        {"calculate/Parallel/line I vertical", calculate<windows::Parallel>, true},
        {"calculate/Perpend/line I vertical", calculate<windows::Perpend>, true},
    };
    for (const auto &c : cases)
        benchmark::RegisterBenchmark(c.name, c.calculation, c.failing)->UseManualTime()->Unit(benchmark::kMicrosecond);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
