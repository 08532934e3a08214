// An upload against display models over a simulated line, one character a tick each way, with
// the program slow to take the display's first "Ready": whatever the delay, the upload ends with
// the display holding exactly the message, or fails saying why; never done over a wrong format.
#include "DisplayConversation.h"

#include "format/DefaultFormat.h"
#include "format/FormatFields.h"
#include "format/FormatMessage.h"
#include "transfer/UploadSession.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// 100 ms at 19200 baud, 1920 characters a second.
constexpr int kPauseTicks = 192;
constexpr int kLongestUpload = 20000;

const std::string kWakeCode(DisplayWords::kWakeCode);
const std::string kReadyAgain = "The display answered \"Ready\" again after the transfer had "
                                "begun: its format may be incomplete. Send again. (Port 1)";

// A display's side: what it answers to one character, and the formats it took.
class DisplayModel {
public:
    virtual ~DisplayModel() = default;
    virtual std::string Receive(char c) = 0;
    std::vector<std::string> formats;
};

// The virtual display: a new message at every "Ready", a wake code answered at any time (after
// whole wake codes that may still have been on their way).
class VirtualDisplayModel final : public DisplayModel {
public:
    std::string Receive(char c) override {
        DisplayStep step = m_conversation.Receive(c);
        std::string replies;
        for (const DisplayReply& reply : step.replies)
            replies += reply.text;
        if (step.formatReceived)
            formats.push_back(step.format);
        return replies;
    }

private:
    DisplayConversation m_conversation{DisplayScript{}};
};

// A display that answers every whole wake code with "Ready" and keeps the characters it has
// counted of its message.
class KeepingDisplayModel final : public DisplayModel {
public:
    std::string Receive(char c) override {
        m_pending += c;
        if (m_pending == kWakeCode) {
            m_pending.clear();
            m_awake = true;
            return "Ready";
        }
        if (kWakeCode.compare(0, m_pending.size(), m_pending) == 0)
            return {};
        std::string replies;
        for (const char k : std::exchange(m_pending, {})) {
            if (!m_awake)
                continue;
            m_message += k;
            replies += "~";
            if (k == '\n') {
                formats.push_back(std::exchange(m_message, {}));
                m_awake = false;
                replies += "Done\r\n";
            }
        }
        return replies;
    }

private:
    std::string m_pending; // what might still be a wake code
    std::string m_message;
    bool m_awake = false;
};

// How the program waits the 100 ms after "Ready": the window blocks its thread (nothing is read
// meanwhile); pelorin-cli holds the port's writes back and goes on reading, so that a "Ready"
// while the first character is still held starts over.
enum class Pause { Blocks, HoldsWrites };

// The serial control at the program's end of the line, and the line itself.
class SimulatedLine final : public SerialControl, private UploadOwner {
public:
    SimulatedLine(DisplayModel& display, const std::string& message, Pause pause, int lateBy)
        : m_display(display), m_pauseKind(pause), m_lateBy(lateBy),
          m_session(*this, *this, message, [this](std::chrono::milliseconds) { Wait(); }) {
        if (pause == Pause::HoldsWrites)
            m_session.SetHeldBack([this] { return !m_held.empty(); });
    }

    // Runs the upload to its end (or the tick limit).
    void Run() {
        m_session.start(std::int16_t{1});
        while (!m_done && !m_session.Failure() && m_tick < kLongestUpload) {
            Wire();
            Program();
        }
    }

    bool done() const { return m_done; }
    const std::optional<std::string>& Failure() const { return m_failure; }

    void setPortNumber(std::int16_t) override {}
    void SetPortName(const std::string&) override {}
    void setLineSettings(const std::string&) override {}
    void setSendThreshold(std::int16_t characters) override { m_sendThreshold = characters; }
    void setReceiveThreshold(std::int16_t) override {}
    void setOpen(bool open) override { m_open = open; }
    bool isOpen() const override { return m_open; }
    void writeText(const std::string& text) override {
        (m_tick < m_heldUntil ? m_held : m_toDisplay).append(text);
    }
    std::string readText() override { return std::exchange(m_taken, {}); }
    std::int16_t eventCode() const override { return m_event; }
    void SetEventHandler(EventHandler) override {}

private:
    // One tick of the line: a character reaches the display, its answer reaches the program.
    void Wire() {
        ++m_tick;
        if (m_tick >= m_heldUntil && !m_held.empty())
            m_toDisplay += std::exchange(m_held, {});
        if (!m_open || m_toDisplay.empty())
            return;
        const std::string answer = m_display.Receive(m_toDisplay.front());
        m_toDisplay.erase(0, 1);
        if (!answer.empty() && !m_firstAnswerAt)
            m_firstAnswerAt = m_tick;
        m_arrived += answer;
    }

    // The program's turn: a send event while fewer than the threshold wait, a receive event for
    // what arrived, the first answer taken late.
    void Program() {
        if (!m_open)
            return;
        if (m_sendThreshold > 0 &&
            m_toDisplay.size() + m_held.size() < static_cast<std::size_t>(m_sendThreshold))
            Raise(kSendEvent);
        if (!m_arrived.empty() && m_tick >= *m_firstAnswerAt + m_lateBy) {
            m_taken += std::exchange(m_arrived, {});
            Raise(kReceiveEvent);
        }
    }

    void Raise(std::int16_t event) {
        m_event = event;
        m_session.handleSerialEvent();
    }

    void Wait() {
        if (m_pauseKind == Pause::HoldsWrites) {
            m_held.clear(); // what a pause before still held never went out
            m_heldUntil = m_tick + kPauseTicks;
            return;
        }
        for (int i = 0; i < kPauseTicks; ++i)
            Wire();
    }

    void ShowProgress(int) override {}
    void SetStartEnabled(bool) override {}
    void ShowMessageBox(const CoreText& text, const std::string&) override {
        m_failure = text.English();
    }
    void EndWithOk() override { m_done = true; }

    DisplayModel& m_display;
    const Pause m_pauseKind;
    const int m_lateBy;
    int m_tick = 0;
    int m_heldUntil = 0;
    std::optional<int> m_firstAnswerAt;
    std::string m_toDisplay, m_held, m_arrived, m_taken;
    std::int16_t m_sendThreshold = 0;
    std::int16_t m_event = 0;
    bool m_open = false;
    bool m_done = false;
    std::optional<std::string> m_failure;
    UploadSession m_session;
};

template <typename Model> void CheckEveryDelay(Pause pause, int& done, int& failed) {
    FormatFields fields;
    fields.SetFromRecord(kDefaultFormat);
    const std::string message = EncodeFormat(fields);
    // Up to twice the time after which the virtual display answers again.
    for (int lateBy = 0; lateBy <= 400; ++lateBy) {
        SCOPED_TRACE("first answer taken " + std::to_string(lateBy) + " characters late");
        Model display;
        SimulatedLine line(display, message, pause, lateBy);
        line.Run();
        ASSERT_TRUE(line.done() || line.Failure()) << "the upload did not end";
        if (line.done()) {
            ++done;
            ASSERT_EQ(display.formats, std::vector<std::string>{message});
        } else {
            ++failed;
            ASSERT_EQ(*line.Failure(), kReadyAgain);
        }
    }
}

TEST(LateReady, AnUploadEndsExactOrFailsWithEitherDisplayAndEitherPause) {
    for (const Pause pause : {Pause::Blocks, Pause::HoldsWrites}) {
        SCOPED_TRACE(pause == Pause::Blocks ? "the window's pause" : "pelorin-cli's pause");
        int done = 0, failed = 0;
        CheckEveryDelay<VirtualDisplayModel>(pause, done, failed);
        // A prompt program is served; a late one that blocks is answered twice after its first
        // character went out.
        EXPECT_GT(done, 0);
        if (pause == Pause::Blocks) {
            EXPECT_GT(failed, 0);
        }
        CheckEveryDelay<KeepingDisplayModel>(pause, done, failed);
    }
}

} // namespace
