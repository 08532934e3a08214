#include "transfer/serial/TransmitQueue.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace std::chrono_literals;
using Clock = TransmitLine::Clock;

class FakeLine : public TransmitLine {
public:
    Clock::time_point Now() const override { return m_now; }
    std::size_t DriverQueue() const override {
        ++m_asked;
        return m_driverQueue;
    }

    Clock::time_point m_now{};
    std::size_t m_driverQueue = 0;
    mutable int m_asked = 0;
};

// A queue at 19200 baud, 8N1: 1920 characters a second, one every 520.83 microseconds.
class TransmitQueueTest : public ::testing::Test {
protected:
    TransmitQueueTest() { queue.SetCharactersPerSecond(1920.0); }

    void Write(std::size_t n) {
        queue.Buffered(n);
        queue.CrossedBelow();
    }
    void HandOver(std::size_t n) {
        queue.HandedOver(n);
        queue.CrossedBelow();
    }
    // Moves the clock to the projected crossing and reports whether the fall was seen there.
    bool AdvanceToCrossing() {
        const auto wait = queue.TimeToCrossing();
        if (!wait)
            return false;
        line.m_now += *wait;
        return queue.CrossedBelow();
    }

    FakeLine line;
    TransmitQueue queue{line};
};

TEST_F(TransmitQueueTest, OneEventForEachFallBelowTheThreshold) {
    queue.SetThreshold(10);
    Write(10);
    EXPECT_EQ(queue.Pending(), 10u);
    HandOver(10);
    EXPECT_EQ(queue.Pending(), 10u);

    // One character must leave before 9 wait: 1/1920 s.
    const auto wait = queue.TimeToCrossing();
    ASSERT_TRUE(wait);
    EXPECT_NEAR(std::chrono::duration<double>(*wait).count(), 1.0 / 1920.0, 1e-6);
    line.m_now += *wait - 1us;
    EXPECT_FALSE(queue.CrossedBelow());
    line.m_now += 1us;
    EXPECT_TRUE(queue.CrossedBelow());
    EXPECT_EQ(queue.Pending(), 9u);

    // Draining further is no new crossing, and none is awaited.
    line.m_now += 1s;
    EXPECT_FALSE(queue.CrossedBelow());
    EXPECT_FALSE(queue.TimeToCrossing());
    EXPECT_EQ(queue.Pending(), 0u);

    // Rising again and falling again is the next one.
    Write(12);
    HandOver(12);
    EXPECT_TRUE(AdvanceToCrossing());
    EXPECT_EQ(queue.Pending(), 9u);
}

// A loaded machine looks at the queue only after the line has carried most of a write away:
// the rise came with the write, so the fall is still seen, once.
TEST_F(TransmitQueueTest, AFallSeenLateStillCountsTheRise) {
    queue.SetThreshold(10);
    queue.Buffered(10);
    queue.HandedOver(10);
    line.m_now += 4ms; // 7.68 characters' time
    EXPECT_EQ(queue.Pending(), 3u);
    EXPECT_TRUE(queue.CrossedBelow());
    EXPECT_FALSE(queue.CrossedBelow());
    EXPECT_FALSE(queue.TimeToCrossing());
}

TEST_F(TransmitQueueTest, NoEventWithTheThresholdAtZero) {
    queue.SetThreshold(0);
    Write(50);
    HandOver(50);
    EXPECT_FALSE(queue.TimeToCrossing());
    line.m_now += 1s;
    EXPECT_FALSE(queue.CrossedBelow());
}

TEST_F(TransmitQueueTest, TextThatNeverReachesTheThresholdRaisesNoEvent) {
    queue.SetThreshold(10);
    Write(9);
    HandOver(9);
    line.m_now += 1s;
    EXPECT_FALSE(queue.CrossedBelow());
}

TEST_F(TransmitQueueTest, CharactersStillInTheApplicationBufferDoNotDrain) {
    queue.SetThreshold(10);
    Write(10);
    // Nothing reached the driver: no time can bring the fall, only a hand-over.
    EXPECT_FALSE(queue.TimeToCrossing());
    line.m_now += 1s;
    EXPECT_FALSE(queue.CrossedBelow());
    EXPECT_EQ(queue.Pending(), 10u);
    HandOver(4);
    EXPECT_EQ(queue.Pending(), 10u);
    // 6 still buffered leave room for 3 on the line: one character's time to the fall.
    const auto wait = queue.TimeToCrossing();
    ASSERT_TRUE(wait);
    EXPECT_NEAR(std::chrono::duration<double>(*wait).count(), 1.0 / 1920.0, 1e-6);
    line.m_now += 1ms; // 1.92 of the 4 have left; the one half sent still waits
    EXPECT_TRUE(queue.CrossedBelow());
    EXPECT_EQ(queue.Pending(), 9u);
}

TEST_F(TransmitQueueTest, ADriverThatReportsMoreHoldsTheQueueUp) {
    queue.SetThreshold(10);
    Write(10);
    HandOver(10);
    line.m_driverQueue = 10; // a slower wire than the configured rate
    line.m_now += 100ms;     // the model alone would have drained everything
    EXPECT_FALSE(queue.CrossedBelow());
    EXPECT_EQ(queue.Pending(), 10u);
    const auto wait = queue.TimeToCrossing();
    ASSERT_TRUE(wait);
    EXPECT_GT(*wait, Clock::duration::zero());
    line.m_driverQueue = 3;
    EXPECT_TRUE(queue.CrossedBelow());
}

// One character at a time, each answered before the next (the message after "Ready"): the driver
// is asked about once for every threshold's count of characters, and a driver that holds them
// back (flow control) still raises the queue to the threshold and its release is the one fall.
TEST_F(TransmitQueueTest, TheDriverIsAskedOnlyWhenItsAnswerCanDecide) {
    queue.SetThreshold(10);
    const auto writeOne = [&] {
        queue.Written(1);
        queue.CrossedBelow();
        EXPECT_FALSE(queue.TimeToCrossing());
        line.m_now += 2ms; // the answer comes after the character has left
    };
    for (int k = 0; k < 107; ++k)
        writeOne();
    EXPECT_LE(line.m_asked, 12);

    for (int k = 0; k < 9; ++k) {
        line.m_driverQueue += 1;
        writeOne();
    }
    line.m_driverQueue += 1;
    queue.Written(1);
    line.m_now += 1s;
    EXPECT_FALSE(queue.CrossedBelow());
    EXPECT_EQ(queue.Pending(), 10u);
    line.m_driverQueue = 9;
    EXPECT_TRUE(queue.CrossedBelow());
    EXPECT_FALSE(queue.CrossedBelow());
}

// Characters left in the driver by an earlier writer count from the first look after an open.
TEST_F(TransmitQueueTest, WhatTheDriverHeldBeforeTheOpenCounts) {
    line.m_driverQueue = 30;
    queue.Clear();
    queue.SetThreshold(10);
    EXPECT_EQ(queue.Pending(), 30u);
    line.m_driverQueue = 0;
    EXPECT_TRUE(queue.CrossedBelow());
}

TEST_F(TransmitQueueTest, HandOversQueueBehindWhatIsStillOnTheLine) {
    queue.SetThreshold(100);
    Write(20);
    HandOver(10);
    line.m_now += 2605us; // 5 characters' time
    HandOver(10);
    EXPECT_EQ(queue.Pending(), 15u);
}

TEST_F(TransmitQueueTest, ThresholdChangesStartANewWatchWithoutAnEvent) {
    queue.SetThreshold(10);
    Write(12);
    HandOver(12);
    queue.SetThreshold(20); // now below: no fall has happened
    EXPECT_FALSE(queue.CrossedBelow());
    EXPECT_FALSE(queue.TimeToCrossing());
    queue.SetThreshold(5); // now at or above: the fall to 4 is awaited
    EXPECT_TRUE(AdvanceToCrossing());
    EXPECT_EQ(queue.Pending(), 4u);
}

TEST_F(TransmitQueueTest, ClearForgetsEverything) {
    queue.SetThreshold(10);
    Write(30);
    HandOver(20);
    queue.Clear();
    EXPECT_EQ(queue.Pending(), 0u);
    EXPECT_FALSE(queue.CrossedBelow());
    EXPECT_FALSE(queue.TimeToCrossing());
}

TEST_F(TransmitQueueTest, ARateChangeKeepsTheProgressAlreadyMade) {
    queue.SetThreshold(100);
    Write(20);
    HandOver(20);
    line.m_now += 5209us; // 10 characters at 1920 a second
    queue.SetCharactersPerSecond(960.0);
    EXPECT_EQ(queue.Pending(), 10u);
    line.m_now += 5209us; // 5 more at the new rate
    EXPECT_EQ(queue.Pending(), 5u);
}

// The wake-code repeat: a 10-character code written at every send event, handed to the driver
// at once (as on a pty). The queue never holds more than the code and what is left of the one
// before, and the line is kept busy.
TEST_F(TransmitQueueTest, RepeatingACodeAtEachEventKeepsAboutTwoCodesQueued) {
    queue.SetThreshold(10);
    const Clock::time_point start = line.m_now;
    std::size_t written = 0, most = 0;
    auto writeCode = [&] {
        Write(10);
        HandOver(10);
        written += 10;
        most = std::max(most, queue.Pending());
    };
    writeCode();
    for (int event = 0; event < 1000; ++event) {
        ASSERT_TRUE(AdvanceToCrossing()) << event;
        writeCode();
    }
    EXPECT_LE(most, 19u);
    const double seconds = std::chrono::duration<double>(line.m_now - start).count();
    EXPECT_NEAR((written - queue.Pending()) / seconds, 1920.0, 1.0);
}

} // namespace
