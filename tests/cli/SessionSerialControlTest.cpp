#include "cli/uploads/SessionSerialControl.h"
#include "support/EventLoopWait.h"
#include "support/FakeSerialControl.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// The pause after "Ready" holds the writes back without blocking: the loop runs meanwhile, and
// the held text goes out whole, in order, once the pause is over.
TEST(SessionSerialControl, HeldWritesGoOutInOrderOnceThePauseIsOver) {
    std::vector<std::string> log;
    FakeSerialControl fake(log);
    SessionSerialControl control(fake);
    control.writeText("&");
    QElapsedTimer clock;
    clock.start();
    control.HoldWrites(100ms);
    control.writeText("A");
    control.writeText(std::string("B\0C", 3));
    EXPECT_EQ(log.size(), 1u) << "nothing more before the loop has run the pause out";

    ASSERT_TRUE(QTest::qWaitFor([&] { return log.size() > 1; }, 10'000));
    EXPECT_GE(clock.elapsed(), 100);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].find("&"), std::string::npos);
    EXPECT_NE(log[1].find("AB"), std::string::npos) << log[1];
    EXPECT_EQ(log[1].find('C'), std::string::npos) << "a write ends at its first NUL";

    control.writeText("D");
    EXPECT_EQ(log.size(), 3u) << "after the pause, writes go straight out";
}

TEST(SessionSerialControl, ClosingDropsTheHeldWrites) {
    std::vector<std::string> log;
    FakeSerialControl fake(log);
    SessionSerialControl control(fake);
    control.HoldWrites(20ms);
    control.writeText("A");
    EXPECT_EQ(control.HeldCharacters(), 1u);
    control.setOpen(false);
    // Past the moment the held write would have gone out.
    ASSERT_TRUE(RunPast(20ms));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("setOpen"), std::string::npos);
}

// A new pause, as a "Ready" that starts the upload over brings, drops what the last one held:
// that character never went out, and goes again after the new pause.
TEST(SessionSerialControl, ANewHoldDropsWhatTheLastOneHeld) {
    std::vector<std::string> log;
    FakeSerialControl fake(log);
    SessionSerialControl control(fake);
    control.HoldWrites(20ms);
    control.writeText("A");
    control.HoldWrites(20ms);
    control.writeText("A");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log.empty(); }, 10'000));
    ASSERT_TRUE(RunPast(20ms));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "writeText A");
    EXPECT_EQ(control.HeldCharacters(), 0u);
}

} // namespace
