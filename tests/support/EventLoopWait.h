#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <functional>

// Runs the event loop as the program does until done() holds or ms have passed; false when the
// time ran out. A test's rescue: a fault fails it instead of hanging it.
inline bool RunLoopUntil(const std::function<bool()>& done, int ms) {
    const QDeadlineTimer deadline(ms);
    QTimer tick; // wakes the loop now and then to look at done() and the deadline
    tick.start(5);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

inline void RunLoopFor(int ms) {
    RunLoopUntil([] { return false; }, ms);
}
