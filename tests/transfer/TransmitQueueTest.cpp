#include "transfer/TransmitQueue.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace std::chrono_literals;
using Clock = TransmitLine::Clock;

class FakeLine : public TransmitLine {
public:
    Clock::time_point now() const override { return now_; }
    std::size_t driverQueue() const override { return driverQueue_; }

    Clock::time_point now_{};
    std::size_t driverQueue_ = 0;
};

// A queue at 19200 baud, 8N1: 1920 characters a second, one every 520.83 microseconds.
class TransmitQueueTest : public ::testing::Test {
protected:
    TransmitQueueTest() { queue.setCharactersPerSecond(1920.0); }

    void write(std::size_t n) {
        queue.buffered(n);
        queue.crossedBelow();
    }
    void handOver(std::size_t n) {
        queue.handedOver(n);
        queue.crossedBelow();
    }
    // Moves the clock to the projected crossing and reports whether the fall was seen there.
    bool advanceToCrossing() {
        const auto wait = queue.timeToCrossing();
        if (!wait)
            return false;
        line.now_ += *wait;
        return queue.crossedBelow();
    }

    FakeLine line;
    TransmitQueue queue{line};
};

TEST_F(TransmitQueueTest, OneEventForEachFallBelowTheThreshold) {
    queue.setThreshold(10);
    write(10);
    EXPECT_EQ(queue.pending(), 10u);
    handOver(10);
    EXPECT_EQ(queue.pending(), 10u);

    // One character must leave before 9 wait: 1/1920 s.
    const auto wait = queue.timeToCrossing();
    ASSERT_TRUE(wait);
    EXPECT_NEAR(std::chrono::duration<double>(*wait).count(), 1.0 / 1920.0, 1e-6);
    line.now_ += *wait - 1us;
    EXPECT_FALSE(queue.crossedBelow());
    line.now_ += 1us;
    EXPECT_TRUE(queue.crossedBelow());
    EXPECT_EQ(queue.pending(), 9u);

    // Draining further is no new crossing, and none is awaited.
    line.now_ += 1s;
    EXPECT_FALSE(queue.crossedBelow());
    EXPECT_FALSE(queue.timeToCrossing());
    EXPECT_EQ(queue.pending(), 0u);

    // Rising again and falling again is the next one.
    write(12);
    handOver(12);
    EXPECT_TRUE(advanceToCrossing());
    EXPECT_EQ(queue.pending(), 9u);
}

TEST_F(TransmitQueueTest, NoEventWithTheThresholdAtZero) {
    queue.setThreshold(0);
    write(50);
    handOver(50);
    EXPECT_FALSE(queue.timeToCrossing());
    line.now_ += 1s;
    EXPECT_FALSE(queue.crossedBelow());
}

TEST_F(TransmitQueueTest, TextThatNeverReachesTheThresholdRaisesNoEvent) {
    queue.setThreshold(10);
    write(9);
    handOver(9);
    line.now_ += 1s;
    EXPECT_FALSE(queue.crossedBelow());
}

TEST_F(TransmitQueueTest, CharactersStillInTheApplicationBufferDoNotDrain) {
    queue.setThreshold(10);
    write(10);
    // Nothing reached the driver: no time can bring the fall, only a hand-over.
    EXPECT_FALSE(queue.timeToCrossing());
    line.now_ += 1s;
    EXPECT_FALSE(queue.crossedBelow());
    EXPECT_EQ(queue.pending(), 10u);
    handOver(4);
    EXPECT_EQ(queue.pending(), 10u);
    // 6 still buffered leave room for 3 on the line: one character's time to the fall.
    const auto wait = queue.timeToCrossing();
    ASSERT_TRUE(wait);
    EXPECT_NEAR(std::chrono::duration<double>(*wait).count(), 1.0 / 1920.0, 1e-6);
    line.now_ += 1ms; // 1.92 of the 4 have left; the one half sent still waits
    EXPECT_TRUE(queue.crossedBelow());
    EXPECT_EQ(queue.pending(), 9u);
}

TEST_F(TransmitQueueTest, ADriverThatReportsMoreHoldsTheQueueUp) {
    queue.setThreshold(10);
    write(10);
    handOver(10);
    line.driverQueue_ = 10; // a slower wire than the configured rate
    line.now_ += 100ms;     // the model alone would have drained everything
    EXPECT_FALSE(queue.crossedBelow());
    EXPECT_EQ(queue.pending(), 10u);
    const auto wait = queue.timeToCrossing();
    ASSERT_TRUE(wait);
    EXPECT_GT(*wait, Clock::duration::zero());
    line.driverQueue_ = 3;
    EXPECT_TRUE(queue.crossedBelow());
}

TEST_F(TransmitQueueTest, HandOversQueueBehindWhatIsStillOnTheLine) {
    queue.setThreshold(100);
    write(20);
    handOver(10);
    line.now_ += 2605us; // 5 characters' time
    handOver(10);
    EXPECT_EQ(queue.pending(), 15u);
}

TEST_F(TransmitQueueTest, ThresholdChangesStartANewWatchWithoutAnEvent) {
    queue.setThreshold(10);
    write(12);
    handOver(12);
    queue.setThreshold(20); // now below: no fall has happened
    EXPECT_FALSE(queue.crossedBelow());
    EXPECT_FALSE(queue.timeToCrossing());
    queue.setThreshold(5); // now at or above: the fall to 4 is awaited
    EXPECT_TRUE(advanceToCrossing());
    EXPECT_EQ(queue.pending(), 4u);
}

TEST_F(TransmitQueueTest, ClearForgetsEverything) {
    queue.setThreshold(10);
    write(30);
    handOver(20);
    queue.clear();
    EXPECT_EQ(queue.pending(), 0u);
    EXPECT_FALSE(queue.crossedBelow());
    EXPECT_FALSE(queue.timeToCrossing());
}

TEST_F(TransmitQueueTest, ARateChangeKeepsTheProgressAlreadyMade) {
    queue.setThreshold(100);
    write(20);
    handOver(20);
    line.now_ += 5209us; // 10 characters at 1920 a second
    queue.setCharactersPerSecond(960.0);
    EXPECT_EQ(queue.pending(), 10u);
    line.now_ += 5209us; // 5 more at the new rate
    EXPECT_EQ(queue.pending(), 5u);
}

// The wake-code repeat: a 10-character code written at every send event, handed to the driver
// at once (as on a pty). The queue never holds more than the code and what is left of the one
// before, and the line is kept busy.
TEST_F(TransmitQueueTest, RepeatingACodeAtEachEventKeepsAboutTwoCodesQueued) {
    queue.setThreshold(10);
    const Clock::time_point start = line.now_;
    std::size_t written = 0, most = 0;
    auto writeCode = [&] {
        write(10);
        handOver(10);
        written += 10;
        most = std::max(most, queue.pending());
    };
    writeCode();
    for (int event = 0; event < 1000; ++event) {
        ASSERT_TRUE(advanceToCrossing()) << event;
        writeCode();
    }
    EXPECT_LE(most, 19u);
    const double seconds = std::chrono::duration<double>(line.now_ - start).count();
    EXPECT_NEAR((written - queue.pending()) / seconds, 1920.0, 1.0);
}

} // namespace
