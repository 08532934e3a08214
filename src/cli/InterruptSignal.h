#pragma once

#include <QSocketNotifier>

#include <functional>
#include <memory>

// Ctrl+C (SIGINT) delivered as a call on the event loop's thread, where the ports can be closed
// safely; the signal handler itself only writes one byte to a pipe. One at a time per program.
class InterruptSignal {
public:
    explicit InterruptSignal(std::function<void()> interrupted);
    ~InterruptSignal();
    InterruptSignal(const InterruptSignal&) = delete;
    InterruptSignal& operator=(const InterruptSignal&) = delete;

private:
    int m_pipe[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::function<void()> m_interrupted;
};
