#include "VirtualDisplay.h"

#include "PtyWait.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <system_error>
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
    : master_(masterFd), options_(options), listener_(listener), conversation_(options.script) {}

void VirtualDisplay::Stop() {
    stop_.Request();
}

void VirtualDisplay::HangUp() {
    // Neither the unread answers nor the rest of the old upload may reach the next opener.
    tcflush(master_, TCIOFLUSH);
    input_.clear();
    writes_.clear();
    conversation_.Restart();
    hungUp_ = true;
    listener_.PortClosed();
}

void VirtualDisplay::Schedule(const DisplayStep& step, Clock::time_point origin) {
    const nanoseconds perCharacter = options_.paced ? kCharacterTime : nanoseconds::zero();
    Clock::time_point previous = origin;
    for (const DisplayReply& reply : step.replies) {
        Clock::time_point start =
            reply.continuation ? previous + kSplitGap : origin + options_.replyDelay;
        // The answer is handed over whole once its last character would have crossed the line,
        // so a slow reader never finds "Done" torn behind the last acknowledge.
        start = std::max(start, lineOutFree_);
        const Clock::time_point due =
            start + perCharacter * static_cast<long long>(reply.text.size());
        lineOutFree_ = due;
        previous = due;
        writes_.push_back({reply.text, due});
    }
    if (step.wakeAnswered)
        listener_.WakeCodeAnswered(
            std::string(options_.script.answerStar ? DisplayWords::kRefuse : DisplayWords::kReady));
    if (step.formatReceived)
        listener_.FormatReceived(step.format);
}

void VirtualDisplay::ProcessDueInput(Clock::time_point now) {
    while (!input_.empty() && input_.front().arrival <= now) {
        const PendingInput in = input_.front();
        input_.pop_front();
        lastArrival_ = in.arrival;
        Schedule(conversation_.Receive(in.c), in.arrival);
    }
}

void VirtualDisplay::SettleIfQuiet(Clock::time_point now) {
    if (conversation_.HoldsPartialWakeCode() && input_.empty() &&
        now >= lastArrival_ + kSettleQuiet)
        Schedule(conversation_.SettleQuietLine(), now);
}

bool VirtualDisplay::WriteDueReplies(Clock::time_point now) {
    // A write into a closed slave would wait there for the next opener.
    if (!writes_.empty() && writes_.front().due <= now && MasterHungUp(master_))
        return false;
    while (!writes_.empty() && writes_.front().due <= now) {
        PendingWrite& w = writes_.front();
        const ssize_t n = ::write(master_, w.text.data(), w.text.size());
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        if (n == static_cast<ssize_t>(w.text.size())) {
            writes_.pop_front();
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
    const ssize_t n = ::read(master_, buffer, sizeof buffer);
    if (n < 0)
        return errno == EAGAIN || errno == EINTR;
    if (n == 0)
        return false;
    const nanoseconds perCharacter = options_.paced ? kCharacterTime : nanoseconds::zero();
    for (ssize_t i = 0; i < n; ++i) {
        // Paced, a character is taken in when it would have finished crossing the line.
        const Clock::time_point arrival = std::max(now, lineInFree_) + perCharacter;
        lineInFree_ = arrival;
        input_.push_back({buffer[i], arrival});
    }
    return true;
}

VirtualDisplay::Clock::time_point VirtualDisplay::NextDeadline() const {
    Clock::time_point next = Clock::time_point::max();
    if (!input_.empty())
        next = std::min(next, input_.front().arrival);
    if (!writes_.empty())
        next = std::min(next, writes_.front().due);
    if (conversation_.HoldsPartialWakeCode() && input_.empty())
        next = std::min(next, lastArrival_ + kSettleQuiet);
    return next;
}

void VirtualDisplay::Run() {
    const timespec recheck = ToTimespec(kHangUpRecheck);
    for (;;) {
        if (hungUp_) {
            if (stop_.Wait(&recheck))
                return;
            hungUp_ = MasterHungUp(master_);
            // Anything that slipped into the slave's queue while it was closed can only be
            // flushed once it is open again, before the first answer to the new opener.
            if (!hungUp_)
                tcflush(master_, TCOFLUSH);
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
            const bool answerNext = !writes_.empty() && writes_.front().due == deadline;
            const nanoseconds early =
                options_.paced && answerNext ? kFinalSpin : nanoseconds::zero();
            wait = ToTimespec(deadline - Clock::now() - early);
            timeout = &wait;
        }
        pollfd fds[2] = {{master_, POLLIN, 0}, {stop_.readFd(), POLLIN, 0}};
        if (ppoll(fds, 2, timeout, nullptr) < 0) {
            if (errno == EINTR)
                continue;
            throw std::system_error(errno, std::generic_category(), "Cannot wait on the line");
        }
        if (fds[1].revents != 0)
            return;
        if ((fds[0].revents & POLLIN) != 0) {
            if (!ReadInput(Clock::now()))
                HangUp();
        } else if ((fds[0].revents & (POLLHUP | POLLERR)) != 0) {
            HangUp();
        }
    }
}
