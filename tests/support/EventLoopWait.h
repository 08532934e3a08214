#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <functional>

// Runs the event loop as the program does (QTest's waits sleep 10 ms between rounds, which
// would pace the serial layer's timers) until done() holds or ms have passed; false when the
// time ran out, so that a fault fails the test instead of hanging it.
inline bool RunUntil(const std::function<bool()>& done, int ms) {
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

// For a check that something did not happen: runs the event loop until a precise timer of
// `delay`, started now, has fired. A timer started earlier and due no later has fired by then (a
// loop fires its due timers in the order they are due), and so has everything posted before.
// False when ms passed first.
inline bool RunPast(std::chrono::milliseconds delay, int ms = 10000) {
    QTimer later;
    later.setSingleShot(true);
    later.setTimerType(Qt::PreciseTimer);
    later.start(delay);
    return RunUntil([&] { return !later.isActive(); }, ms);
}
