#include "VirtualDisplay.h"

#include "PtyWait.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

// One character of 8N1 at 19200 baud: 10 bits.
constexpr nanoseconds kCharacterTime{10'000'000'000LL / 19200};
// Long enough for the program to read the first part of a split answer on its own.
constexpr milliseconds kSplitGap{50};
// A held '&' after "Ready" is taken as the message's first character once the line has been
// quiet this long; leftover wake codes follow each other far more closely.
constexpr milliseconds kSettleQuiet{20};
// Paced, the wait for an answer's moment ends this early and the rest is spent looking at the
// clock and the line: the system wakes a sleeping thread tens of microseconds late (more in a
// virtual machine), which would add to every character time. Other moments need no such care:
// an answer is timed from when its character arrived, not from when that was noticed.
constexpr std::chrono::microseconds kFinalSpin{150};

} // namespace

VirtualDisplay::VirtualDisplay(int masterFd, const DisplayOptions& options,
                               DisplayListener& listener)
    : m_master(masterFd), m_options(options), m_listener(listener), m_conversation(options.script) {
}

void VirtualDisplay::Stop() {
    m_stop.Request();
}

void VirtualDisplay::HangUp() {
    // Neither the unread answers nor the rest of the old upload may reach the next opener.
    tcflush(m_master, TCIOFLUSH);
    m_input.clear();
    m_writes.clear();
    m_conversation.Restart();
    m_hungUp = true;
    m_listener.PortClosed();
}

void VirtualDisplay::Schedule(const DisplayStep& step, Clock::time_point origin) {
    const nanoseconds perCharacter = m_options.paced ? kCharacterTime : nanoseconds::zero();
    Clock::time_point previous = origin;
    for (const DisplayReply& reply : step.replies) {
        Clock::time_point start =
            reply.continuation ? previous + kSplitGap : origin + m_options.replyDelay;
        // The answer is handed over whole once its last character would have crossed the line,
        // so a slow reader never finds "Done" torn behind the last acknowledge.
        start = std::max(start, m_lineOutFree);
        const Clock::time_point due =
            start + perCharacter * static_cast<long long>(reply.text.size());
        m_lineOutFree = due;
        previous = due;
        m_writes.push_back({reply.text, due});
    }
    if (step.wakeAnswered)
        m_listener.WakeCodeAnswered(std::string(
            m_options.script.answerStar ? DisplayWords::kRefuse : DisplayWords::kReady));
    if (step.formatReceived)
        m_listener.FormatReceived(step.format);
}

void VirtualDisplay::ProcessDueInput(Clock::time_point now) {
    while (!m_input.empty() && m_input.front().arrival <= now) {
        const PendingInput in = m_input.front();
        m_input.pop_front();
        m_lastArrival = in.arrival;
        Schedule(m_conversation.Receive(in.c), in.arrival);
    }
}

void VirtualDisplay::SettleIfQuiet(Clock::time_point now) {
    if (m_conversation.HoldsPartialWakeCode() && m_input.empty() &&
        now >= m_lastArrival + kSettleQuiet)
        Schedule(m_conversation.SettleQuietLine(), now);
}

bool VirtualDisplay::WriteDueReplies(Clock::time_point now) {
    // A write into a closed slave would wait there for the next opener.
    if (!m_writes.empty() && m_writes.front().due <= now && MasterHungUp(m_master))
        return false;
    while (!m_writes.empty() && m_writes.front().due <= now) {
        PendingWrite& w = m_writes.front();
        const ssize_t n = ::write(m_master, w.text.data(), w.text.size());
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        if (n == static_cast<ssize_t>(w.text.size())) {
            m_writes.pop_front();
            continue;
        }
        // The line is full for now: the rest goes out a little later.
        if (n > 0)
            w.text.erase(0, static_cast<std::size_t>(n));
        w.due = now + milliseconds(1);
        break;
    }
    return true;
}

bool VirtualDisplay::ReadInput(Clock::time_point now) {
    char buffer[256];
    const ssize_t n = ::read(m_master, buffer, sizeof buffer);
    if (n < 0)
        return errno == EAGAIN || errno == EINTR;
    if (n == 0)
        return false;
    const nanoseconds perCharacter = m_options.paced ? kCharacterTime : nanoseconds::zero();
    for (ssize_t i = 0; i < n; ++i) {
        // Paced, a character is taken in when it would have finished crossing the line.
        const Clock::time_point arrival = std::max(now, m_lineInFree) + perCharacter;
        m_lineInFree = arrival;
        m_input.push_back({buffer[i], arrival});
    }
    return true;
}

VirtualDisplay::Clock::time_point VirtualDisplay::NextDeadline() const {
    Clock::time_point next = Clock::time_point::max();
    if (!m_input.empty())
        next = std::min(next, m_input.front().arrival);
    if (!m_writes.empty())
        next = std::min(next, m_writes.front().due);
    if (m_conversation.HoldsPartialWakeCode() && m_input.empty())
        next = std::min(next, m_lastArrival + kSettleQuiet);
    return next;
}

void VirtualDisplay::Run() {
    const timespec recheck = ToTimespec(kHangUpRecheck);
    for (;;) {
        if (m_hungUp) {
            if (m_stop.Wait(&recheck))
                return;
            m_hungUp = MasterHungUp(m_master);
            // Anything that slipped into the slave's queue while it was closed can only be
            // flushed once it is open again, before the first answer to the new opener.
            if (!m_hungUp)
                tcflush(m_master, TCOFLUSH);
            continue;
        }
        const Clock::time_point now = Clock::now();
        ProcessDueInput(now);
        if (!WriteDueReplies(now)) {
            HangUp();
            continue;
        }
        SettleIfQuiet(now);

        const Clock::time_point deadline = NextDeadline();
        timespec wait{};
        const timespec* timeout = nullptr;
        if (deadline != Clock::time_point::max()) {
            // Within the final spin the timeout is zero: the loop looks again at once.
            const bool answerNext = !m_writes.empty() && m_writes.front().due == deadline;
            const nanoseconds early =
                m_options.paced && answerNext ? kFinalSpin : nanoseconds::zero();
            wait = ToTimespec(deadline - Clock::now() - early);
            timeout = &wait;
        }
        const std::optional<short> events = WaitOnLine(m_master, m_stop, timeout);
        if (!events)
            return;
        if ((*events & POLLIN) != 0) {
            if (!ReadInput(Clock::now()))
                HangUp();
        } else if ((*events & (POLLHUP | POLLERR)) != 0) {
            HangUp();
        }
    }
}
