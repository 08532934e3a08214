#pragma once

#include <functional>
#include <memory>
#include <string>

// Ctrl+C delivered as a call on the event loop's thread, where the ports can be closed safely,
// with the signal's number; on POSIX systems also SIGTERM and SIGHUP, whose handler only writes
// the number to a pipe. On Windows the console's control handler, which runs on a thread of its
// own, posts the call (as SIGINT). One at a time per program.
class InterruptSignal {
public:
    explicit InterruptSignal(std::function<void(int signal)> interrupted);
    ~InterruptSignal();
    InterruptSignal(const InterruptSignal&) = delete;
    InterruptSignal& operator=(const InterruptSignal&) = delete;

    // The exit status after the signal, as a shell gives a program it ended: 128 + its number.
    static int ExitStatus(int signal) { return 128 + signal; }
    // What ended the run, for the line that says so: "interrupted", "terminated (SIGTERM)", ...
    static std::string Cause(int signal); // in the installed language, UTF-8

private:
    struct Watch; // the system's means of hearing it
    std::unique_ptr<Watch> m_watch;
    std::function<void(int)> m_interrupted;
};
