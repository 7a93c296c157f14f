#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

// Watches a window; once its first frame is painted, prints the monotonic clock in
// nanoseconds and the process's peak resident memory in kB, then ends the program.
class FirstPaintProbe : public QObject {
public:
    explicit FirstPaintProbe(QObject* window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            // Queued, so the report follows the whole frame, flush included.
            QMetaObject::invokeMethod(this, &FirstPaintProbe::report, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void report()
    {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("%lld %ld\n",
            static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec, peakResidentKb());
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    static long peakResidentKb()
    {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmHWM:", 0) == 0)
                return std::stol(line.substr(6));
        return 0;
    }

    bool m_painted = false;
};
