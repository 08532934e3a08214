// The upload on a real port to the virtual display, with the program taking the display's first
// "Ready" only after the display has answered again (more than 100 ms of wake codes later).
#include "support/DisplayRun.h"
#include "support/EventLoopWait.h"

#include "format/DefaultFormat.h"
#include "format/FormatFields.h"
#include "format/FormatMessage.h"
#include "transfer/UploadSession.h"
#include "transfer/serial/PortSerialControl.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace {

// Holds back what the port receives until `release` holds; the wake codes go on meanwhile. Then
// hands it over whole, or one "Ready" at a time, each in a receive event of its own.
class SlowReader final : public SerialControl {
public:
    SlowReader(SerialControl& port, std::function<bool()> release, bool oneAnswerARead)
        : m_port(port), m_release(std::move(release)), m_oneAnswerARead(oneAnswerARead) {}

    void setPortNumber(std::int16_t number) override { m_port.setPortNumber(number); }
    void SetPortName(const std::string& name) override { m_port.SetPortName(name); }
    void setLineSettings(const std::string& settings) override { m_port.setLineSettings(settings); }
    void setSendThreshold(std::int16_t n) override { m_port.setSendThreshold(n); }
    void setReceiveThreshold(std::int16_t n) override { m_port.setReceiveThreshold(n); }
    void setOpen(bool open) override { m_port.setOpen(open); }
    bool isOpen() const override { return m_port.isOpen(); }
    void writeText(const std::string& text) override { m_port.writeText(text); }
    std::string readText() override {
        const std::size_t ready = m_taken.find("Ready");
        const std::size_t cut =
            m_oneAnswerARead && ready != std::string::npos ? ready + 5 : m_taken.size();
        std::string read = m_taken.substr(0, cut);
        m_taken.erase(0, cut);
        return read;
    }
    std::int16_t eventCode() const override { return m_event; }
    void SetEventHandler(EventHandler handler) override {
        m_handler = std::move(handler);
        m_port.SetEventHandler([this] { OnEvent(); });
    }

private:
    void OnEvent() {
        const std::int16_t event = m_port.eventCode();
        if (event == kReceiveEvent)
            m_taken += m_port.readText();
        m_released = m_released || m_release();
        if (event == kSendEvent)
            Deliver(kSendEvent);
        while (m_released && !m_taken.empty() && m_port.isOpen())
            Deliver(kReceiveEvent);
    }
    void Deliver(std::int16_t event) {
        m_event = event;
        m_handler();
    }

    SerialControl& m_port;
    std::function<bool()> m_release;
    const bool m_oneAnswerARead;
    EventHandler m_handler;
    std::string m_taken;
    bool m_released = false;
    std::int16_t m_event = 0;
};

class Outcome final : public UploadOwner {
public:
    void ShowProgress(int) override {}
    void SetStartEnabled(bool) override {}
    void ShowMessageBox(const CoreText& text, const std::string&) override {
        failure = text.English();
    }
    void EndWithOk() override { done = true; }

    bool done = false;
    std::optional<std::string> failure;
};

TEST(SlowReaderUpload, TheVirtualDisplayGetsTheExactFormatOrTheUploadFailsSayingWhy) {
    FormatFields fields;
    fields.SetFromRecord(kDefaultFormat);
    const std::string message = EncodeFormat(fields);
    for (const bool oneAnswerARead : {false, true}) {
        SCOPED_TRACE(oneAnswerARead ? "one Ready a read" : "everything in one read");
        DisplayRun display;
        PortSerialControl port;
        SlowReader reader(
            port, [&] { return display.Listener().Answers().size() >= 2; }, oneAnswerARead);
        Outcome outcome;
        UploadSession session(reader, outcome, message);
        reader.SetEventHandler([&] { session.handleSerialEvent(); });
        session.start(display.Path());

        ASSERT_TRUE(RunUntil([&] { return outcome.done || outcome.failure; }, 60000));
        if (outcome.done) {
            ASSERT_TRUE(display.Listener().WaitUntil(
                [&] { return !display.Listener().Formats().empty(); }));
            EXPECT_EQ(display.Listener().Formats(), std::vector<std::string>{message});
        } else {
            EXPECT_EQ(*outcome.failure,
                      "The display answered \"Ready\" again after the transfer had begun: its "
                      "format may be incomplete. Send again. (Port " +
                          display.Path() + ")");
            EXPECT_FALSE(port.isOpen());
        }
        // Taken one at a time, the second "Ready" comes after the first character went out.
        if (oneAnswerARead) {
            EXPECT_TRUE(outcome.failure.has_value());
        }
    }
}

} // namespace
