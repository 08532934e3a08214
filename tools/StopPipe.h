#pragma once

#include <ctime>

// A request to stop a loop that waits on file descriptors: any thread, or a signal handler, may
// make it; the loop waits on ReadFd() beside its own descriptors.
class StopPipe {
public:
    // Throws std::system_error when the pipe cannot be made.
    StopPipe();
    ~StopPipe();
    StopPipe(const StopPipe&) = delete;
    StopPipe& operator=(const StopPipe&) = delete;

    // Async-signal-safe.
    void Request();
    // True when a stop was requested, waiting up to `timeout` (none: for ever).
    bool Wait(const timespec* timeout) const;
    int ReadFd() const { return m_read; }

private:
    int m_read = -1;
    int m_write = -1;
};
