// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

// Loaded into a Qt program with LD_PRELOAD: when the program's first window
// has painted for the first time, prints one line
//   first-paint <CLOCK_MONOTONIC ns> <resident kB> <window width> <window height>
// and closes every window, so that the program ends as a user would end it.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

namespace {

long residentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

class FirstPaintProbe : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType()) {
            m_seen = true;
            QWidget *window = static_cast<QWidget *>(watched)->window();
            // Queued: runs once this paint and the flush to the screen are done.
            QTimer::singleShot(0, window, [window] {
                timespec now {};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("first-paint %lld %ld %d %d\n",
                            static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec, residentKilobytes(),
                            window->width(), window->height());
                std::fflush(stdout);
                QApplication::closeAllWindows();
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};

void installProbe()
{
    qApp->installEventFilter(new FirstPaintProbe(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
