#pragma once

#include "ScaleOptions.h"
#include "ScaleSession.h"
#include "SignalStop.h"
#include "StopPipe.h"
#include "WeightWalk.h"

#include <chrono>
#include <random>
#include <string>

// What the virtual scale tells about its reader. Called on the scale's own thread.
class ScaleListener {
public:
    virtual ~ScaleListener() = default;
    virtual void ReaderOpened() = 0;
    virtual void ReaderClosed() = 0;
    // A write found the reader's buffer full: the frame waits there for room, or is lost whole
    // when none of it was out yet.
    virtual void ReaderBufferFull() {}
};

// A weighing instrument sending its frame continuously into the master side of a
// pseudo-terminal whose slave a reader opens. Runs on the caller's thread until Stop().
//
// Each character is handed over once its wire time has passed, a few at a time (a USB serial
// adapter, too, delivers what arrived in the last millisecond or so). Like an instrument, the scale
// does not wait for its reader to begin a frame: a frame that finds the pseudo-terminal's buffer
// full is lost whole. A frame begun goes out whole (an instrument's UART never stops halfway
// through one), its rest as the reader makes room. While no reader holds the port nothing is
// sent; a new reader gets whole frames from the next one on.
class VirtualScale : public Stoppable {
public:
    // The master stays the caller's; it must be non-blocking.
    VirtualScale(int masterFd, const ScaleOptions& options, ScaleListener& listener);
    VirtualScale(const VirtualScale&) = delete;
    VirtualScale& operator=(const VirtualScale&) = delete;

    // Throws std::system_error when waiting on the pseudo-terminal fails.
    void Run();
    // From any thread or a signal handler: Run() returns soon after.
    void Stop() override;

private:
    using Clock = std::chrono::steady_clock;

    std::string NextFrameBytes();
    void QueueFrameIfDue(Clock::time_point now);
    bool SendDue(Clock::time_point now);
    void DrainInput();
    Clock::time_point NextWake(Clock::time_point now) const;

    int m_master;
    ScaleOptions m_options;
    ScaleListener& m_listener;
    StopPipe m_stop;
    WeightWalk m_walk;
    ScaleSession m_session;
    std::mt19937 m_noise{3};
    std::chrono::nanoseconds m_characterTime;
    std::chrono::nanoseconds m_framePeriod;

    bool m_hungUp = true; // until a reader opens the port
    std::string m_line;   // characters on their way: m_sent of them are out
    std::size_t m_sent = 0;
    Clock::time_point m_lineStart{}; // when the first character of m_line began
    Clock::time_point m_nextFrame{};
};
