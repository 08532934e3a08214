#pragma once

#include "transfer/SerialControl.h"

#include "support/EventLoopWait.h"
#include "support/SerialFailure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

// What every serial control must do, written once and run by each platform's test against its
// own control: INSTANTIATE_TYPED_TEST_SUITE_P(<Platform>, SerialControlSuite, Types<Line>).
// A Line is the far end of the control's line, with
//   using Control = ...;               the control under test
//   std::string PortName() const;      the name the control opens the line by
//   void Write(const std::string&);    sends characters to the control
//   std::string ReadAvailable();       what the control has sent so far; does not wait
//   static std::vector<PortNaming> PortNamings(const Line&);  ways to name the line
//   static std::vector<MissingPort> MissingPorts();           names of no port, and their texts
//   static bool Taken(Control&, std::size_t characters);
//       runs the loop until the control has taken in that many characters from the line and
//       what they called for has been posted and delivered (or held, inside a handler)
//   static bool Ready(Control&);       runs the loop until the open control's line is up
//   static constexpr bool kTakesInputInAHandler;  whether characters that come while a handler
//       runs its own loop are taken in then (a network port takes them once it returns)
//   static constexpr bool kHasPortNumbers;        whether the control's ports have numbers
// The suite defines tests, so a test program includes this header in one source file only.

struct PortNaming {
    std::string trace;
    std::function<void(SerialControl&)> choose;
};

struct MissingPort {
    std::string name;
    std::vector<std::string> texts; // each must be in the failure's description
};

namespace serial_control_suite {

constexpr int kPatienceMs = 5000; // how long a test waits for what must come
// The line at 19200,n,8,1.
constexpr double kCharactersPerSecond = 1920.0;

// For a check that no send event came: runs the loop past the moment the characters handed to the
// line by now are through it. Every timer the control started to watch them is due by then, so it
// has fired, and the events it posted have come (see RunPast).
inline bool RunPastTheLine(std::size_t characters) {
    const std::chrono::duration<double> lineTime(static_cast<double>(characters) /
                                                 kCharactersPerSecond);
    return RunPast(std::chrono::ceil<std::chrono::milliseconds>(lineTime) +
                   std::chrono::milliseconds(2));
}

inline bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

} // namespace serial_control_suite

// A control opened on the line at 19200,n,8,1, recording the events it raises.
template <class Line> class SerialControlSuite : public ::testing::Test {
protected:
    void OpenControl(std::int16_t sendThreshold = 0, std::int16_t receiveThreshold = 0) {
        control.SetPortName(line.PortName());
        control.setLineSettings("19200,n,8,1");
        control.setSendThreshold(sendThreshold);
        control.setReceiveThreshold(receiveThreshold);
        control.setOpen(true);
        ASSERT_TRUE(control.isOpen());
        ASSERT_TRUE(Line::Ready(control));
    }
    void RecordEvents(std::function<void(std::int16_t)> also = {}) {
        control.SetEventHandler([this, also] {
            events.push_back(control.eventCode());
            if (also)
                also(control.eventCode());
        });
    }
    long count(std::int16_t code) const { return std::count(events.begin(), events.end(), code); }
    // Everything the control sends, read until want characters have come.
    std::string PeerReads(std::size_t want) {
        std::string got;
        const bool complete = RunUntil(
            [&] {
                got += line.ReadAvailable();
                return got.size() >= want;
            },
            serial_control_suite::kPatienceMs);
        EXPECT_TRUE(complete) << got.size() << " of " << want;
        return got;
    }

    Line line;
    typename Line::Control control;
    std::vector<std::int16_t> events;
};

TYPED_TEST_SUITE_P(SerialControlSuite);

TYPED_TEST_P(SerialControlSuite, OpensByEachNameAndSendsInOrder) {
    auto& control = this->control;
    for (const PortNaming& naming : TypeParam::PortNamings(this->line)) {
        SCOPED_TRACE(naming.trace);
        naming.choose(control);
        control.setLineSettings("19200,n,8,1");
        control.setOpen(true);
        ASSERT_TRUE(control.isOpen());
        std::string sent;
        for (int i = 0; i < 300; ++i)
            sent += std::to_string(i) + ",";
        control.writeText("&+&902135\r");
        control.writeText(sent);
        control.writeText(std::string("Done\0ignored", 12));
        EXPECT_EQ(this->PeerReads(10 + sent.size() + 4), "&+&902135\r" + sent + "Done");
        control.setOpen(false);
        EXPECT_FALSE(control.isOpen());
    }
}

TYPED_TEST_P(SerialControlSuite, ReceiveEventComesOnceTheThresholdCountWaits) {
    using namespace serial_control_suite;
    auto& control = this->control;
    struct Case {
        std::int16_t threshold;
        const char* before; // must raise no event
        const char* last;   // completes the threshold
    } const cases[] = {{1, "", "R"}, {5, "abcd", "e"}, {3, "~~", "~"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.threshold);
        int raised = 0;
        control.SetEventHandler(
            [&] { raised += control.eventCode() == SerialControl::kReceiveEvent; });
        this->OpenControl(0, c.threshold);
        this->line.Write(c.before);
        ASSERT_TRUE(TypeParam::Taken(control, std::strlen(c.before)));
        EXPECT_EQ(raised, 0);
        this->line.Write(c.last);
        EXPECT_TRUE(RunUntil([&] { return raised > 0; }, kPatienceMs));
        EXPECT_EQ(control.readText(), std::string(c.before) + c.last);
        EXPECT_EQ(control.readText(), "");
        control.setOpen(false);
    }
}

TYPED_TEST_P(SerialControlSuite, RaisingTheThresholdOverWaitingTextRaisesTheEvent) {
    using namespace serial_control_suite;
    this->RecordEvents();
    this->OpenControl(0, 5);
    this->line.Write("Rea");
    ASSERT_TRUE(TypeParam::Taken(this->control, 3));
    this->control.setReceiveThreshold(2);
    EXPECT_TRUE(this->events.empty()) << "raised inside the call that set the threshold";
    EXPECT_TRUE(
        RunUntil([&] { return this->count(SerialControl::kReceiveEvent) == 1; }, kPatienceMs));
}

TYPED_TEST_P(SerialControlSuite, ReadTextEndsAtTheFirstNul) {
    this->RecordEvents();
    this->OpenControl(0, 6);
    this->line.Write(std::string("Re\0ady", 6));
    ASSERT_TRUE(RunUntil([&] { return !this->events.empty(); }, serial_control_suite::kPatienceMs));
    EXPECT_EQ(this->control.readText(), "Re");
    EXPECT_EQ(this->control.readText(), "");
}

TYPED_TEST_P(SerialControlSuite, AnEventDuringTheHandlerComesAfterItReturns) {
    using namespace serial_control_suite;
    int depth = 0, deepest = 0;
    std::vector<std::string> reads;
    this->RecordEvents([&](std::int16_t) {
        ++depth;
        deepest = std::max(deepest, depth);
        reads.push_back(this->control.readText());
        if (reads.size() == 1) {
            // More text arrives while this handler still runs its own loop.
            this->line.Write("Done");
            if (TypeParam::kTakesInputInAHandler) {
                EXPECT_TRUE(TypeParam::Taken(this->control, 4));
            }
        }
        --depth;
    });
    this->OpenControl(0, 1);
    this->line.Write("~");
    ASSERT_TRUE(RunUntil([&] { return reads.size() == 2; }, kPatienceMs));
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(reads[0], "~");
    EXPECT_EQ(reads[1], "Done");
}

TYPED_TEST_P(SerialControlSuite, OneSendEventForEachFallBelowTheThreshold) {
    using namespace serial_control_suite;
    const auto sendEvents = [this] { return this->count(SerialControl::kSendEvent); };
    this->RecordEvents();
    this->OpenControl(10, 0);
    this->control.writeText("&+&902135\r");
    EXPECT_TRUE(RunUntil([&] { return sendEvents() == 1; }, kPatienceMs));
    // The queue keeps draining: no second event.
    this->PeerReads(10);
    EXPECT_TRUE(RunPastTheLine(10));
    EXPECT_EQ(sendEvents(), 1);
    this->control.writeText("&+&902135\r&+&902135\r");
    EXPECT_TRUE(RunUntil([&] { return sendEvents() == 2; }, kPatienceMs));
}

TYPED_TEST_P(SerialControlSuite, NoSendEventWithTheThresholdAtZero) {
    this->RecordEvents();
    this->OpenControl(0, 0);
    this->control.writeText("&+&902135\r&+&902135\r");
    EXPECT_EQ(this->PeerReads(20).size(), 20u);
    EXPECT_TRUE(serial_control_suite::RunPastTheLine(20));
    EXPECT_EQ(this->count(SerialControl::kSendEvent), 0);
}

// As after "*": a send event that became due while the handler ran is not delivered once the
// handler has switched send events off.
TYPED_TEST_P(SerialControlSuite, SettingTheSendThresholdToZeroDropsAWaitingEvent) {
    using namespace serial_control_suite;
    this->RecordEvents([&](std::int16_t code) {
        if (code != SerialControl::kReceiveEvent)
            return;
        this->control.readText();
        this->control.writeText("&+&902135\r");
        // The code drains below the threshold meanwhile.
        this->PeerReads(10);
        EXPECT_TRUE(RunPastTheLine(10));
        this->control.setSendThreshold(0);
    });
    this->OpenControl(10, 1);
    this->line.Write("*");
    ASSERT_TRUE(RunUntil([&] { return !this->events.empty(); }, kPatienceMs));
    EXPECT_TRUE(RunPastTheLine(10));
    EXPECT_EQ(this->events, std::vector<std::int16_t>{SerialControl::kReceiveEvent});
}

// The wake-code repeat at 19200 baud: a send event comes only once the line, draining at its own
// rate, holds fewer than ten characters, so it never holds more than about two codes and an
// answer is not followed by a backlog of stale codes. What the line holds is reckoned here from
// the clock alone, from the moment before each write on; a test thread or device that runs late
// can only make the events come later, never the reckoning larger.
TYPED_TEST_P(SerialControlSuite, RepeatedWakeCodesKeepAboutTwoQueued) {
    using Clock = std::chrono::steady_clock;
    using serial_control_suite::kCharactersPerSecond;
    const std::string wake = "&+&902135\r";
    double onLine = 0.0; // written and not yet through the line, as of `since`
    Clock::time_point since = Clock::now();
    double mostOnLineAtAnEvent = 0.0;
    const auto drain = [&] {
        const Clock::time_point now = Clock::now();
        const double sent =
            std::chrono::duration<double>(now - since).count() * kCharactersPerSecond;
        onLine = std::max(0.0, onLine - sent);
        since = now;
    };
    const auto writeWakeCode = [&] {
        drain();
        this->control.writeText(wake);
        onLine += static_cast<double>(wake.size());
    };
    this->RecordEvents([&](std::int16_t code) {
        if (code != SerialControl::kSendEvent)
            return;
        drain();
        mostOnLineAtAnEvent = std::max(mostOnLineAtAnEvent, onLine);
        writeWakeCode();
    });
    this->OpenControl(10, 0);
    writeWakeCode();
    // About 190 codes fit in a second; forty show the repeat going on, however late they come.
    EXPECT_TRUE(RunUntil([&] { return this->count(SerialControl::kSendEvent) >= 40; },
                         serial_control_suite::kPatienceMs));
    EXPECT_LT(mostOnLineAtAnEvent, static_cast<double>(wake.size()));
}

TYPED_TEST_P(SerialControlSuite, FailuresCarryADescription) {
    using serial_control_suite::Contains;
    auto& control = this->control;
    EXPECT_TRUE(Contains(FailureOf([&] { control.setLineSettings("19200,n,9,1"); }), "9"));
    EXPECT_TRUE(Contains(FailureOf([&] { control.writeText("x"); }), "not open"));
    EXPECT_TRUE(Contains(FailureOf([&] { control.readText(); }), "not open"));
    EXPECT_TRUE(Contains(FailureOf([&] { control.setPortNumber(0); }), "0"));

    for (const MissingPort& missing : TypeParam::MissingPorts()) {
        control.SetPortName(missing.name);
        const std::string failure = FailureOf([&] { control.setOpen(true); });
        for (const std::string& text : missing.texts)
            EXPECT_TRUE(Contains(failure, text)) << failure;
        EXPECT_FALSE(control.isOpen());
    }

    this->OpenControl();
    EXPECT_TRUE(Contains(FailureOf([&] { control.setOpen(true); }), "already open"));
    if (TypeParam::kHasPortNumbers) {
        EXPECT_TRUE(Contains(FailureOf([&] { control.setPortNumber(2); }), this->line.PortName()));
    }
    EXPECT_TRUE(control.isOpen());
    control.setOpen(false);
    control.setOpen(false); // closing what is closed is no failure
}

REGISTER_TYPED_TEST_SUITE_P(SerialControlSuite, OpensByEachNameAndSendsInOrder,
                            ReceiveEventComesOnceTheThresholdCountWaits,
                            RaisingTheThresholdOverWaitingTextRaisesTheEvent,
                            ReadTextEndsAtTheFirstNul, AnEventDuringTheHandlerComesAfterItReturns,
                            OneSendEventForEachFallBelowTheThreshold,
                            NoSendEventWithTheThresholdAtZero,
                            SettingTheSendThresholdToZeroDropsAWaitingEvent,
                            RepeatedWakeCodesKeepAboutTwoQueued, FailuresCarryADescription);
