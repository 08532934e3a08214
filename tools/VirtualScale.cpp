#include "VirtualScale.h"

#include "PtyWait.h"
#include "ScaleFrame.h"
#include "WrongBaud.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

using std::chrono::nanoseconds;

constexpr int kBitsPerCharacter = 10; // 8N1
// Characters are handed over at most this often; at high baud rates several go at once.
constexpr std::chrono::milliseconds kMinWake{1};
// An instrument sending at this multiple of the reader's baud rate, for --garble.
constexpr double kGarbleSpeed = 2.0;

} // namespace

VirtualScale::VirtualScale(int masterFd, const ScaleOptions& options, ScaleListener& listener)
    : m_master(masterFd), m_options(options), m_listener(listener),
      m_characterTime(nanoseconds(1'000'000'000LL * kBitsPerCharacter / options.baud)),
      m_framePeriod(nanoseconds(1'000'000'000LL / options.rate)) {}

void VirtualScale::Stop() {
    m_stop.Request();
}

std::string VirtualScale::NextFrameBytes() {
    std::string bytes;
    if (m_options.session) {
        bytes = BuildScaleFrame(m_session.Next());
    } else {
        const WeightWalk::Step step = m_walk.Next();
        bytes = BuildScaleFrame(
            {step.weight, m_options.status, m_options.mode, step.motion, m_options.unit});
    }
    if (m_options.garble)
        bytes = ReadAtWrongBaud(bytes, kGarbleSpeed);
    if (m_options.noise) {
        // Anything but the markers, so that the frames themselves stay whole.
        std::uniform_int_distribution<int> count(1, 4);
        std::uniform_int_distribution<int> byte(' ', 255);
        for (int n = count(m_noise); n > 0; --n)
            bytes += static_cast<char>(byte(m_noise));
    }
    return bytes;
}

void VirtualScale::QueueFrameIfDue(Clock::time_point now) {
    if (m_sent < m_line.size() || now < m_nextFrame)
        return;
    // A frame that takes longer than the period on the wire delays the next one.
    const Clock::time_point lineFree =
        m_lineStart + m_characterTime * static_cast<nanoseconds::rep>(m_line.size());
    m_lineStart = std::max(m_nextFrame, lineFree);
    m_line = NextFrameBytes();
    m_sent = 0;
    m_nextFrame = m_lineStart + m_framePeriod;
}

bool VirtualScale::SendDue(Clock::time_point now) {
    // Character i is out once its last bit has crossed the line.
    const auto elapsed = now - m_lineStart;
    const auto crossed =
        static_cast<std::size_t>(std::max<long long>(0, elapsed / m_characterTime));
    const std::size_t due = std::min(m_line.size(), crossed);
    if (due <= m_sent)
        return true;
    // A write into a closed slave would wait there for the next reader.
    if (MasterHungUp(m_master))
        return false;
    const ssize_t n = ::write(m_master, m_line.data() + m_sent, due - m_sent);
    if (n < 0 && errno == EINTR)
        return true;
    if (n < 0 && errno != EAGAIN)
        return false;
    if (n > 0) {
        m_sent += static_cast<std::size_t>(n);
        return true;
    }
    m_listener.ReaderBufferFull();
    // A frame that finds no room as it begins is lost whole; one begun goes out whole, its rest
    // once the reader has made room.
    if (m_sent == 0)
        m_sent = m_line.size();
    return true;
}

void VirtualScale::DrainInput() {
    char buffer[256];
    while (::read(m_master, buffer, sizeof buffer) > 0) {
    }
}

VirtualScale::Clock::time_point VirtualScale::NextWake(Clock::time_point now) const {
    const Clock::time_point next =
        m_sent < m_line.size()
            ? m_lineStart + m_characterTime * static_cast<nanoseconds::rep>(m_sent + 1)
            : m_nextFrame;
    return std::max(next, now + kMinWake);
}

void VirtualScale::Run() {
    const timespec recheck = ToTimespec(kHangUpRecheck);
    for (;;) {
        if (m_hungUp) {
            if (m_stop.Wait(&recheck))
                return;
            if (MasterHungUp(m_master))
                continue;
            // Whatever slipped in while no one read belongs to no one.
            tcflush(m_master, TCIOFLUSH);
            m_hungUp = false;
            m_line.clear();
            m_sent = 0;
            m_lineStart = m_nextFrame = Clock::now();
            m_listener.ReaderOpened();
            continue;
        }
        const Clock::time_point now = Clock::now();
        QueueFrameIfDue(now);
        if (!SendDue(now)) {
            m_hungUp = true;
            m_listener.ReaderClosed();
            continue;
        }
        const timespec wait = ToTimespec(NextWake(now) - Clock::now());
        const std::optional<short> events = WaitOnLine(m_master, m_stop, &wait);
        if (!events)
            return;
        if ((*events & (POLLHUP | POLLERR)) != 0) {
            m_hungUp = true;
            m_listener.ReaderClosed();
        } else if ((*events & POLLIN) != 0) {
            DrainInput();
        }
    }
}
