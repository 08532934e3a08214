#pragma once

#include "DisplayConversation.h"
#include "DisplayListener.h"
#include "DisplayScript.h"
#include "SignalStop.h"
#include "StopPipe.h"

#include <chrono>
#include <deque>
#include <string>

// The MV481 as seen from a serial port: drives the master side of a pseudo-terminal whose
// slave the program opens. Runs on the caller's thread until Stop().
//
// The program may close the port at any moment. The kernel then reports a hang-up on the master
// until the slave is opened again, so the display drops what was unfinished, flushes both
// directions and looks again only every few milliseconds instead of spinning on the hang-up.
class VirtualDisplay : public Stoppable {
public:
    // The master stays the caller's; it must be non-blocking.
    VirtualDisplay(int masterFd, const DisplayOptions& options, DisplayListener& listener);
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // Throws std::system_error when waiting on the pseudo-terminal fails.
    void Run();
    // From any thread or a signal handler: Run() returns soon after.
    void Stop() override;

private:
    using Clock = std::chrono::steady_clock;

    struct PendingInput {
        char c;
        Clock::time_point arrival;
    };
    struct PendingWrite {
        std::string text;
        Clock::time_point due;
    };

    void ProcessDueInput(Clock::time_point now);
    void SettleIfQuiet(Clock::time_point now);
    void Schedule(const DisplayStep& step, Clock::time_point origin);
    bool WriteDueReplies(Clock::time_point now);
    bool ReadInput(Clock::time_point now);
    void HangUp();
    Clock::time_point NextDeadline() const;

    int m_master;
    DisplayOptions m_options;
    DisplayListener& m_listener;
    DisplayConversation m_conversation;
    StopPipe m_stop;

    bool m_hungUp = false;
    std::deque<PendingInput> m_input;
    std::deque<PendingWrite> m_writes;
    Clock::time_point m_lastArrival{}; // of the last character taken in
    Clock::time_point m_lineInFree{};  // when the line from the program is free again
    Clock::time_point m_lineOutFree{}; // when the line to the program is free again
};
