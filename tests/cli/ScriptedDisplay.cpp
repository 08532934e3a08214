#include "ScriptedDisplay.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace {

const std::string kWakeCode = "&+&902135\r";
constexpr int kPollMs = 10;

} // namespace

ScriptedDisplay::ScriptedDisplay(std::size_t acknowledgements, std::size_t messageSize)
    : m_acknowledgements(acknowledgements), m_messageSize(messageSize),
      m_thread([this] { Serve(); }) {}

ScriptedDisplay::~ScriptedDisplay() {
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

ScriptedDisplay::Record ScriptedDisplay::Finish() {
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    return m_record;
}

void ScriptedDisplay::Serve() {
    char buffer[256];
    while (!m_stop) {
        pollfd wait{m_pty.fd(), POLLIN, 0};
        // While no one holds the slave open the master reports a hang-up at once: wait anyway.
        if (::poll(&wait, 1, kPollMs) <= 0 || !(wait.revents & POLLIN)) {
            if (wait.revents & POLLHUP)
                ::usleep(kPollMs * 1000);
            continue;
        }
        const ssize_t got = ::read(m_pty.fd(), buffer, sizeof buffer);
        if (got <= 0) {
            ::usleep(kPollMs * 1000);
            continue;
        }
        for (ssize_t i = 0; i < got; ++i)
            Take(buffer[i]);
    }
}

void ScriptedDisplay::Take(char byte) {
    m_record.received.push_back({Clock::now(), byte});
    if (m_record.readyAt == Clock::time_point{}) {
        m_beforeReady += byte;
        if (m_beforeReady.size() >= kWakeCode.size() &&
            m_beforeReady.compare(m_beforeReady.size() - kWakeCode.size(), kWakeCode.size(),
                                  kWakeCode) == 0) {
            Answer("Ready");
            m_record.readyAt = Clock::now();
        }
        return;
    }
    // Wake codes already on their way when "Ready" went out are no part of the message: a
    // message that starts like one is not seen here (formats start with a digit or a blank).
    if (m_record.acknowledgedAt.empty()) {
        m_afterReady += byte;
        if (kWakeCode.compare(0, m_afterReady.size(), m_afterReady) == 0) {
            if (m_afterReady.size() == kWakeCode.size())
                m_afterReady.clear();
            return;
        }
    }
    if (m_record.acknowledgedAt.size() >= m_acknowledgements)
        return;
    Answer("~");
    m_record.acknowledgedAt.push_back(Clock::now());
    if (m_record.acknowledgedAt.size() == m_messageSize)
        Answer("Done");
}

void ScriptedDisplay::Answer(const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t put = ::write(m_pty.fd(), text.data() + written, text.size() - written);
        if (put > 0)
            written += static_cast<std::size_t>(put);
        else if (errno != EAGAIN && errno != EINTR)
            return;
    }
}
