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
    recent_.push_back(c);
    if (recent_.size() > DisplayWords::kWakeCode.size())
        recent_.erase(0, recent_.size() - DisplayWords::kWakeCode.size());
    return recent_ == DisplayWords::kWakeCode;
}

void DisplayConversation::AnswerWakeCode(DisplayStep& step) {
    step.wakeAnswered = true;
    recent_.clear();
    message_.clear();
    held_.clear();
    leftoverWakeCodes_ = 0;
    if (script_.answerStar) {
        step.replies.push_back({std::string(DisplayWords::kRefuse), false});
        state_ = State::Asleep;
        return;
    }
    if (script_.noiseBeforeReady)
        step.replies.push_back({std::string(DisplayWords::kNoise), false});
    const bool follows = script_.noiseBeforeReady;
    if (script_.splitReady) {
        step.replies.push_back({std::string(kReadyFirstPart), follows});
        step.replies.push_back({std::string(kReadySecondPart), true});
    } else {
        step.replies.push_back({std::string(DisplayWords::kReady), follows});
    }
    state_ = State::Settling;
}

void DisplayConversation::ReceiveMessageCharacter(char c, DisplayStep& step) {
    message_.push_back(c);
    step.replies.push_back({std::string(DisplayWords::kAcknowledge), false});
    if (c != '\n')
        return;
    step.replies.push_back({std::string(DisplayWords::kDone), false});
    step.formatReceived = true;
    step.format.swap(message_);
    message_.clear();
    recent_.clear();
    state_ = State::Asleep;
}

void DisplayConversation::BeginMessage(DisplayStep& step) {
    state_ = State::Receiving;
    recent_.clear();
    std::string first;
    first.swap(held_);
    for (char c : first) {
        EndsWithWakeCode(c);
        ReceiveMessageCharacter(c, step);
    }
}

DisplayStep DisplayConversation::Receive(char c) {
    DisplayStep step;
    switch (state_) {
    case State::Asleep:
        if (EndsWithWakeCode(c))
            AnswerWakeCode(step);
        break;
    case State::Settling: {
        held_.push_back(c);
        if (held_ == DisplayWords::kWakeCode) {
            held_.clear();
            // More than were on their way: the program missed the answer and is still waking.
            if (++leftoverWakeCodes_ >= kLeftoverWakeCodesBeforeAnsweringAgain)
                AnswerWakeCode(step);
            break;
        }
        if (DisplayWords::kWakeCode.substr(0, held_.size()) == held_)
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
    state_ = State::Asleep;
    recent_.clear();
    held_.clear();
    message_.clear();
}
