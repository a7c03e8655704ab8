// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

// Resident memory over a long session of Calculates in the real Parallel
// Lines window: each Calculate shows a verdict message box, which is painted and
// then dismissed with its OK button, as a user would. Prints the resident
// set after a warm-up and after many more Calculates.
#include "ui/toolkit/qt/controls.h"
#include "ui/toolkit/qt/form_window.h"
#include "ui/toolkit/show_window.h"
#include "ui/windows/parallel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {

long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = status.readAll().split('\n');
    const auto resident
        = std::find_if(lines.cbegin(), lines.cend(), [](const QByteArray &line) { return line.startsWith("VmRSS:"); });
    if (resident != lines.cend())
        return resident->mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Paints each message box once it is active, then presses its OK button.
class BoxDismisser : public QObject
{
public:
    BoxDismisser() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<QMessageBox *>(watched);
        if (box != nullptr && event->type() == QEvent::Show) {
            QMetaObject::invokeMethod(
                box,
                [box] {
                    // Painted as a user sees it: active, its OK button focused.
                    if (!QTest::qWaitForWindowActive(box))
                        std::fputs("a message box was never activated\n", stderr);
                    box->repaint();
                    box->button(QMessageBox::Ok)->click();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int warmUp = 100;
    const int calculates = argc > 1 ? QByteArray(argv[1]).toInt() : 1500;

    BoxDismisser dismisser;
    windows::Parallel *window = toolkit::showWindow<windows::Parallel>();
    const auto calculate = [window](int times) {
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(window->Command1, Qt::LeftButton);
    };

    calculate(warmUp);
    const long before = residentKilobytes();
    calculate(calculates);
    const long after = residentKilobytes();
    std::printf("resident memory after %d Calculates: %ld kB; after %d more: %ld kB; growth %ld kB (%.2f kB per "
                "Calculate)\n",
                warmUp, before, calculates, after, after - before, static_cast<double>(after - before) / calculates);
    window->form()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
