#include "ScriptedDisplay.h"

#include "DisplayConversation.h"

namespace {

const std::string kWakeCode(DisplayWords::kWakeCode);
// How often the line is looked at: short beside the 5 ms a character takes at 19200 baud.
constexpr std::chrono::microseconds kPoll{500};

} // namespace

ScriptedDisplay::ScriptedDisplay(std::size_t acknowledgements, std::size_t messageSize,
                                 bool readyAgain)
    : m_acknowledgements(acknowledgements), m_messageSize(messageSize), m_readyAgain(readyAgain),
      m_thread([this] { Serve(); }) {}

ScriptedDisplay::~ScriptedDisplay() {
    Finish();
}

ScriptedDisplay::Record ScriptedDisplay::Finish() {
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    return m_record;
}

void ScriptedDisplay::Serve() {
    while (!m_stop) {
        const std::string got = m_peer.ReadAvailable();
        for (const char byte : got)
            Take(byte);
        if (got.empty())
            std::this_thread::sleep_for(kPoll);
    }
}

void ScriptedDisplay::Take(char byte) {
    m_record.received.push_back({Clock::now(), byte});
    if (m_record.readyAt == Clock::time_point{}) {
        m_beforeReady += byte;
        if (m_beforeReady.size() >= kWakeCode.size() &&
            m_beforeReady.compare(m_beforeReady.size() - kWakeCode.size(), kWakeCode.size(),
                                  kWakeCode) == 0) {
            // Taken before the write: a thread held up after it would make the moment late.
            m_record.readyAt = Clock::now();
            m_peer.Write(std::string(DisplayWords::kReady));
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
    ++m_messageCharacters;
    if (m_record.acknowledgedAt.size() >= m_acknowledgements)
        return;
    if (m_readyAgain && m_record.acknowledgedAt.empty())
        m_peer.Write(std::string(DisplayWords::kReady));
    m_record.acknowledgedAt.push_back(Clock::now());
    m_peer.Write(std::string(DisplayWords::kAcknowledge));
    if (m_record.acknowledgedAt.size() == m_messageSize)
        m_peer.Write(std::string(DisplayWords::kDone)); // with its CR LF, as the display ends it
}
