#include "DisplayConversation.h"

namespace {

// The program stops waking as soon as "Ready" reaches it, so only a few wake codes (one every
// 5.2 ms at 19200 baud) can follow it. Twenty mean about 100 ms of waking after the answer: the
// answer was lost. Answering too early would restart a transfer that has begun.
constexpr int kLeftoverWakeCodesBeforeAnsweringAgain = 20;

constexpr std::string_view kReadyFirstPart = DisplayWords::kReady.substr(0, 3);
constexpr std::string_view kReadySecondPart = DisplayWords::kReady.substr(3);

} // namespace

bool DisplayConversation::EndsWithWakeCode(char c) {
    m_recent.push_back(c);
    if (m_recent.size() > DisplayWords::kWakeCode.size())
        m_recent.erase(0, m_recent.size() - DisplayWords::kWakeCode.size());
    return m_recent == DisplayWords::kWakeCode;
}

void DisplayConversation::AnswerWakeCode(DisplayStep& step) {
    step.wakeAnswered = true;
    m_recent.clear();
    m_message.clear();
    m_held.clear();
    m_leftoverWakeCodes = 0;
    if (m_script.answerStar) {
        step.replies.push_back({std::string(DisplayWords::kRefuse), false});
        m_state = State::Asleep;
        return;
    }
    if (m_script.noiseBeforeReady)
        step.replies.push_back({std::string(DisplayWords::kNoise), false});
    const bool follows = m_script.noiseBeforeReady;
    if (m_script.splitReady) {
        step.replies.push_back({std::string(kReadyFirstPart), follows});
        step.replies.push_back({std::string(kReadySecondPart), true});
    } else {
        step.replies.push_back({std::string(DisplayWords::kReady), follows});
    }
    m_state = State::Settling;
}

void DisplayConversation::ReceiveMessageCharacter(char c, DisplayStep& step) {
    m_message.push_back(c);
    step.replies.push_back({std::string(DisplayWords::kAcknowledge), false});
    if (c != '\n')
        return;
    step.replies.push_back({std::string(DisplayWords::kDone), false});
    step.formatReceived = true;
    step.format.swap(m_message);
    m_message.clear();
    m_recent.clear();
    m_state = State::Asleep;
}

void DisplayConversation::BeginMessage(DisplayStep& step) {
    m_state = State::Receiving;
    m_recent.clear();
    std::string first;
    first.swap(m_held);
    for (char c : first) {
        EndsWithWakeCode(c);
        ReceiveMessageCharacter(c, step);
    }
}

DisplayStep DisplayConversation::Receive(char c) {
    DisplayStep step;
    switch (m_state) {
    case State::Asleep:
        if (EndsWithWakeCode(c))
            AnswerWakeCode(step);
        break;
    case State::Settling: {
        m_held.push_back(c);
        if (m_held == DisplayWords::kWakeCode) {
            m_held.clear();
            // More than were on their way: the program missed the answer and is still waking.
            if (++m_leftoverWakeCodes >= kLeftoverWakeCodesBeforeAnsweringAgain)
                AnswerWakeCode(step);
            break;
        }
        if (DisplayWords::kWakeCode.substr(0, m_held.size()) == m_held)
            break;
        BeginMessage(step);
        break;
    }
    case State::Receiving:
        if (EndsWithWakeCode(c)) {
            AnswerWakeCode(step);
            break;
        }
        ReceiveMessageCharacter(c, step);
        break;
    }
    return step;
}

DisplayStep DisplayConversation::SettleQuietLine() {
    DisplayStep step;
    if (!HoldsPartialWakeCode())
        return step;
    BeginMessage(step);
    return step;
}

void DisplayConversation::Restart() {
    m_state = State::Asleep;
    m_recent.clear();
    m_held.clear();
    m_message.clear();
}
