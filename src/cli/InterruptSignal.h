#pragma once

#include <functional>
#include <memory>

// Ctrl+C delivered as a call on the event loop's thread, where the ports can be closed safely.
// On POSIX systems the SIGINT handler only writes one byte to a pipe; on Windows the console's
// control handler, which runs on a thread of its own, posts the call. One at a time per program.
class InterruptSignal {
public:
    explicit InterruptSignal(std::function<void()> interrupted);
    ~InterruptSignal();
    InterruptSignal(const InterruptSignal&) = delete;
    InterruptSignal& operator=(const InterruptSignal&) = delete;

private:
    struct Watch; // the system's means of hearing it
    std::unique_ptr<Watch> m_watch;
    std::function<void()> m_interrupted;
};
