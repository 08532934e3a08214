// The Win32 serial control on a COM port whose far end is another COM port of the same
// pseudo-terminal pair (ComPeer): the behaviours the control on Linux shows on a pty.
#include "transfer/serial/WinSerialControl.h"
#include "transfer/PortMapping.h"
#include "transfer/serial/AvailablePorts.h"

#include "ComPeer.h"
#include "support/EventLoopWait.h"
#include "support/SerialFailure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kPatienceMs = 5000; // how long a test waits for what must come
constexpr int kQuietMs = 200;     // how long a test watches for what must not come

const std::string kPort = PELORIN_TEST_PORT;
const std::string kPeerPort = PELORIN_TEST_PEER;

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class WinSerialControlTest : public ::testing::Test {
protected:
    WinSerialControlTest() { DrainPort(kPort); }

    void OpenControl(std::int16_t sendThreshold = 0, std::int16_t receiveThreshold = 0) {
        control.SetPortName(kPort);
        control.setLineSettings("19200,n,8,1");
        control.setSendThreshold(sendThreshold);
        control.setReceiveThreshold(receiveThreshold);
        control.setOpen(true);
        ASSERT_TRUE(control.isOpen());
    }
    void RecordEvents(std::function<void(std::int16_t)> also = {}) {
        control.SetEventHandler([this, also] {
            events.push_back(control.eventCode());
            if (also)
                also(control.eventCode());
        });
    }
    long count(std::int16_t code) const { return std::count(events.begin(), events.end(), code); }
    std::string PeerReads(std::size_t want) {
        std::string got;
        const bool complete = RunUntil(
            [&] {
                got += peer.ReadAvailable();
                return got.size() >= want;
            },
            kPatienceMs);
        EXPECT_TRUE(complete) << got.size() << " of " << want;
        return got;
    }

    ComPeer peer{kPeerPort};
    WinSerialControl control;
    std::vector<std::int16_t> events;
};

TEST_F(WinSerialControlTest, OpensByNameAndByNumberAndSendsInOrder) {
    const std::int16_t number = ChoosePort(kPort).number;
    for (bool byNumber : {false, true}) {
        SCOPED_TRACE(byNumber);
        if (byNumber)
            control.setPortNumber(number);
        else
            control.SetPortName(kPort);
        control.setLineSettings("19200,n,8,1");
        control.setOpen(true);
        ASSERT_TRUE(control.isOpen());
        std::string sent;
        for (int i = 0; i < 300; ++i)
            sent += std::to_string(i) + ",";
        control.writeText("&+&902135\r");
        control.writeText(sent);
        control.writeText(std::string("Done\0ignored", 12));
        EXPECT_EQ(PeerReads(10 + sent.size() + 4), "&+&902135\r" + sent + "Done");
        control.setOpen(false);
        EXPECT_FALSE(control.isOpen());
    }
}

TEST_F(WinSerialControlTest, ReceiveEventComesOnceTheThresholdCountWaits) {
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
        OpenControl(0, c.threshold);
        peer.Write(c.before);
        RunFor(kQuietMs);
        EXPECT_EQ(raised, 0);
        peer.Write(c.last);
        EXPECT_TRUE(RunUntil([&] { return raised > 0; }, kPatienceMs));
        EXPECT_EQ(control.readText(), std::string(c.before) + c.last);
        EXPECT_EQ(control.readText(), "");
        control.setOpen(false);
    }
}

TEST_F(WinSerialControlTest, RaisingTheThresholdOverWaitingTextRaisesTheEvent) {
    RecordEvents();
    OpenControl(0, 5);
    peer.Write("Rea");
    RunFor(kQuietMs);
    control.setReceiveThreshold(2);
    EXPECT_TRUE(events.empty()) << "raised inside the call that set the threshold";
    EXPECT_TRUE(RunUntil([&] { return count(SerialControl::kReceiveEvent) == 1; }, kPatienceMs));
}

TEST_F(WinSerialControlTest, ReadTextEndsAtTheFirstNul) {
    RecordEvents();
    OpenControl(0, 6);
    peer.Write(std::string("Re\0ady", 6));
    ASSERT_TRUE(RunUntil([&] { return !events.empty(); }, kPatienceMs));
    EXPECT_EQ(control.readText(), "Re");
    EXPECT_EQ(control.readText(), "");
}

TEST_F(WinSerialControlTest, AnEventDuringTheHandlerComesAfterItReturns) {
    int depth = 0, deepest = 0;
    std::vector<std::string> reads;
    RecordEvents([&](std::int16_t) {
        ++depth;
        deepest = std::max(deepest, depth);
        reads.push_back(control.readText());
        if (reads.size() == 1) {
            // More text arrives while this handler still runs its own loop.
            peer.Write("Done");
            RunFor(kQuietMs);
        }
        --depth;
    });
    OpenControl(0, 1);
    peer.Write("~");
    ASSERT_TRUE(RunUntil([&] { return reads.size() == 2; }, kPatienceMs));
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(reads[0], "~");
    EXPECT_EQ(reads[1], "Done");
}

TEST_F(WinSerialControlTest, OneSendEventForEachFallBelowTheThreshold) {
    RecordEvents();
    OpenControl(10, 0);
    control.writeText("&+&902135\r");
    EXPECT_TRUE(RunUntil([&] { return count(SerialControl::kSendEvent) == 1; }, kPatienceMs));
    RunFor(kQuietMs); // the queue keeps draining: no second event
    EXPECT_EQ(count(SerialControl::kSendEvent), 1);
    control.writeText("&+&902135\r&+&902135\r");
    EXPECT_TRUE(RunUntil([&] { return count(SerialControl::kSendEvent) == 2; }, kPatienceMs));
}

TEST_F(WinSerialControlTest, NoSendEventWithTheThresholdAtZero) {
    RecordEvents();
    OpenControl(0, 0);
    control.writeText("&+&902135\r&+&902135\r");
    EXPECT_EQ(PeerReads(20).size(), 20u);
    RunFor(kQuietMs);
    EXPECT_EQ(count(SerialControl::kSendEvent), 0);
}

// As after "*": a send event that became due while the handler ran is not delivered once the
// handler has switched send events off.
TEST_F(WinSerialControlTest, SettingTheSendThresholdToZeroDropsAWaitingEvent) {
    RecordEvents([&](std::int16_t code) {
        if (code != SerialControl::kReceiveEvent)
            return;
        control.readText();
        control.writeText("&+&902135\r");
        RunFor(kQuietMs); // the code drains below the threshold meanwhile
        control.setSendThreshold(0);
    });
    OpenControl(10, 1);
    peer.Write("*");
    ASSERT_TRUE(RunUntil([&] { return !events.empty(); }, kPatienceMs));
    RunFor(kQuietMs);
    EXPECT_EQ(events, std::vector<std::int16_t>{SerialControl::kReceiveEvent});
}

// The wake-code repeat at 19200 baud: a send event comes only once the line, draining at its own
// rate, holds fewer than ten characters. What the line holds is reckoned from the clock alone;
// a late thread can only make the events come later, never the reckoning larger.
TEST_F(WinSerialControlTest, RepeatedWakeCodesKeepAboutTwoQueued) {
    using Clock = std::chrono::steady_clock;
    constexpr double kCharactersPerSecond = 1920.0;
    const std::string wake = "&+&902135\r";
    double onLine = 0.0;
    Clock::time_point since = Clock::now();
    double mostOnLineAtAnEvent = 0.0;
    const auto drain = [&] {
        const Clock::time_point now = Clock::now();
        onLine = std::max(0.0, onLine - std::chrono::duration<double>(now - since).count() *
                                            kCharactersPerSecond);
        since = now;
    };
    const auto writeWakeCode = [&] {
        drain();
        control.writeText(wake);
        onLine += static_cast<double>(wake.size());
    };
    RecordEvents([&](std::int16_t code) {
        if (code != SerialControl::kSendEvent)
            return;
        drain();
        mostOnLineAtAnEvent = std::max(mostOnLineAtAnEvent, onLine);
        writeWakeCode();
    });
    OpenControl(10, 0);
    writeWakeCode();
    EXPECT_TRUE(RunUntil([&] { return count(SerialControl::kSendEvent) >= 40; }, kPatienceMs));
    EXPECT_LT(mostOnLineAtAnEvent, static_cast<double>(wake.size()));
}

TEST_F(WinSerialControlTest, FailuresCarryADescription) {
    EXPECT_TRUE(Contains(FailureOf([&] { control.setLineSettings("19200,n,9,1"); }), "9"));
    EXPECT_TRUE(Contains(FailureOf([&] { control.writeText("x"); }), "not open"));
    EXPECT_TRUE(Contains(FailureOf([&] { control.readText(); }), "not open"));
    EXPECT_TRUE(Contains(FailureOf([&] { control.setPortNumber(0); }), "0"));

    for (const std::string missing : {"COM250", "COMPELORIN"}) {
        control.SetPortName(missing);
        const std::string failure = FailureOf([&] { control.setOpen(true); });
        EXPECT_TRUE(Contains(failure, "Cannot open " + missing + ": ")) << failure;
        EXPECT_TRUE(Contains(failure, "There is no such port")) << failure;
        EXPECT_FALSE(control.isOpen());
    }

    // A device that opens but has no line settings is no serial port.
    control.SetPortName("NUL");
    const std::string notAPort = FailureOf([&] { control.setOpen(true); });
    EXPECT_TRUE(Contains(notAPort, "NUL is not a serial port")) << notAPort;
    EXPECT_FALSE(control.isOpen());

    OpenControl();
    EXPECT_TRUE(Contains(FailureOf([&] { control.setOpen(true); }), "already open"));
    EXPECT_TRUE(Contains(FailureOf([&] { control.setPortNumber(2); }), kPort));
    EXPECT_TRUE(control.isOpen());
    control.setOpen(false);
    control.setOpen(false); // closing what is closed is no failure
}

TEST_F(WinSerialControlTest, ClosingAndDestroyingReleaseThePortAndItsWrites) {
    {
        WinSerialControl first;
        first.SetPortName(kPort);
        first.setOpen(true);
        // Writes still under way when the port closes end with it.
        first.writeText(std::string(4096, 'x'));
    }
    OpenControl();
    control.writeText("after");
    std::string got;
    EXPECT_TRUE(RunUntil(
        [&] {
            got += peer.ReadAvailable();
            return got.size() >= 5 && got.substr(got.size() - 5) == "after";
        },
        kPatienceMs));
}

TEST(WinAvailablePorts, EachPortHasACOMNameAndItsDevice) {
    const std::vector<AvailablePort> ports = AvailablePorts();
    for (const AvailablePort& port : ports) {
        SCOPED_TRACE(port.name);
        EXPECT_TRUE(ChoosePort(port.name).byNumber);
        EXPECT_EQ(port.devicePath, port.name);
    }
    // Numbered as a technician counts them.
    EXPECT_TRUE(std::is_sorted(ports.begin(), ports.end(), [](const auto& a, const auto& b) {
        return ChoosePort(a.name).number < ChoosePort(b.name).number;
    }));
}

} // namespace
