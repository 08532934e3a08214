#include "capture/CaptureSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Time = CaptureSession::Time;

const CaptureMarkers kDefault{10, 13, 20, 80};

Time At(std::chrono::milliseconds t) {
    return Time{} + 1h + t;
}

std::string Frame(const std::string& weight) {
    return "\n 1G  " + std::string(10 - weight.size(), ' ') + weight + "kg \r";
}

TEST(CaptureSession, KeepsTheLatestCompleteFrameAndCountsWhatWasDropped) {
    CaptureSession session(At(0ms), kDefault);
    EXPECT_FALSE(session.LatestFrame());
    const std::string first = Frame("1.000");
    const std::string second = Frame("2.000");
    session.Received(At(10ms), "junk" + first + second.substr(0, 7));
    EXPECT_EQ(session.LatestFrame(), first);
    // The frame in progress is not shown until its stop marker came.
    session.Received(At(20ms), second.substr(7) + "xx" + Frame("3.000").substr(0, 5));
    EXPECT_EQ(session.LatestFrame(), second);
    EXPECT_EQ(session.Frames(), 2u);
    EXPECT_EQ(session.DroppedBytes(), 6u);
    // Two frames in one chunk, each given out; the third frame's start ran on into the fourth
    // (a start marker inside a frame is part of it), and the later one is shown.
    const std::vector<std::string> both =
        session.Received(At(30ms), Frame("4.000") + Frame("5.000"));
    EXPECT_EQ(both, (std::vector<std::string>{"\n 1G " + Frame("4.000"), Frame("5.000")}));
    EXPECT_EQ(session.LatestFrame(), Frame("5.000"));
    EXPECT_EQ(session.Frames(), 4u);
}

TEST(CaptureSession, FramesPerSecondFollowsTheLastTwoSeconds) {
    struct Case {
        const char* name;
        std::chrono::milliseconds period; // between frames, from 0 to `until`
        std::chrono::milliseconds until;
        std::chrono::milliseconds asked;
        double expected;
    };
    const Case cases[] = {
        {"10 a second for 5 s", 100ms, 4999ms, 5000ms, 10.0},
        {"100 a second for 10 s", 10ms, 9999ms, 10000ms, 100.0},
        {"half a second of 20 a second", 50ms, 499ms, 500ms, 20.0},
        {"quiet for 2 s after 10 a second", 100ms, 4999ms, 7000ms, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CaptureSession session(At(0ms), kDefault);
        for (auto t = 0ms; t <= c.until; t += c.period)
            session.Received(At(t), Frame("1.000"));
        EXPECT_NEAR(session.FramesPerSecond(At(c.asked)), c.expected, c.expected * 0.06 + 0.01);
    }
    CaptureSession fresh(At(0ms), kDefault);
    EXPECT_EQ(fresh.FramesPerSecond(At(0ms)), 0.0);
}

// However fast frames come, a view that draws whenever it is due draws about 10 times a second,
// and soon after a change; with nothing new it still draws now and then, for the hint.
TEST(CaptureSession, DrawsArePacedWhateverTheFrameRate) {
    struct Case {
        std::chrono::milliseconds period;
        int leastDraws;
        int mostDraws;
    };
    const Case cases[] = {{1ms, 9, 11}, {10ms, 9, 11}, {50ms, 9, 11}, {300ms, 4, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.period.count());
        CaptureSession session(At(0ms), kDefault);
        int draws = 0;
        std::chrono::milliseconds longestStale{0};
        constexpr std::chrono::milliseconds kUnchanged{-1};
        std::chrono::milliseconds changedAt = kUnchanged; // the first change not yet drawn
        for (auto t = 0ms; t < 1000ms; ++t) {
            if (t.count() % c.period.count() == 0) {
                session.Received(At(t), Frame("1.000"));
                if (changedAt == kUnchanged)
                    changedAt = t;
            }
            if (session.NextDraw() <= At(t)) {
                session.Drawn(At(t));
                ++draws;
                if (changedAt != kUnchanged)
                    longestStale = std::max(longestStale, t - changedAt);
                changedAt = kUnchanged;
            }
        }
        EXPECT_GE(draws, c.leastDraws);
        EXPECT_LE(draws, c.mostDraws);
        EXPECT_LE(longestStale, CaptureSession::kDrawInterval);
    }
    CaptureSession quiet(At(0ms), kDefault);
    quiet.Drawn(At(0ms));
    EXPECT_EQ(quiet.NextDraw(), At(0ms) + CaptureSession::kIdleDrawInterval);
    quiet.PortErrorsReported(At(50ms), PortErrorFlags{true, false});
    EXPECT_EQ(quiet.NextDraw(), At(0ms) + CaptureSession::kDrawInterval);
}

TEST(CaptureSession, TheHintFollowsTheLine) {
    CaptureSession session(At(0ms), kDefault);
    EXPECT_FALSE(session.Hint(At(1000ms)));
    ASSERT_TRUE(session.Hint(At(3000ms)));
    EXPECT_EQ(session.Hint(At(3000ms))->kind, LineHintKind::NothingReceived);
    session.Received(At(3100ms), Frame("1.000"));
    EXPECT_FALSE(session.Hint(At(3200ms)));
    session.PortErrorsReported(At(3300ms), PortErrorFlags{false, true});
    ASSERT_TRUE(session.Hint(At(3400ms)));
    EXPECT_EQ(session.Hint(At(3400ms))->kind, LineHintKind::PortErrors);
}

// A new Total length keeps the counts and the latest frame and judges the frames to come by it;
// other markers are refused, and the session stays as it was.
TEST(CaptureSession, ANewTotalLengthKeepsTheCountsAndJudgesTheNextFramesByIt) {
    CaptureSession session(At(0ms), kDefault);
    session.Received(At(10ms), "xy" + Frame("1.000"));
    ASSERT_EQ(session.Frames(), 1u);
    for (const CaptureMarkers& other :
         {CaptureMarkers{2, 13, 20, 80}, CaptureMarkers{10, 3, 20, 80},
          CaptureMarkers{std::nullopt, 13, 20, 80}})
        EXPECT_FALSE(session.ChangeLength(other));

    ASSERT_TRUE(session.ChangeLength(CaptureMarkers{10, 13, 4, 16}));
    EXPECT_EQ(session.Frames(), 1u);
    EXPECT_EQ(session.DroppedBytes(), 2u);
    EXPECT_EQ(session.LatestFrame(), Frame("1.000"));
    // Frames of the new length are not odd; with the old one still recent, two lengths came.
    session.Received(At(20ms), "\n12\r");
    EXPECT_EQ(session.Frames(), 2u);
    ASSERT_TRUE(session.LengthsProblem(At(30ms)));
    EXPECT_EQ(session.LengthsProblem(At(30ms))->code, ProblemCode::FrameLengthsVary);
    session.Received(At(3100ms), "\n12\r");
    EXPECT_FALSE(session.Hint(At(3100ms)));
    // A frame past the new bound of 16 is dropped.
    session.Received(At(3200ms), Frame("2.000"));
    EXPECT_EQ(session.Frames(), 3u);
    EXPECT_EQ(session.LatestFrame(), "\n12\r");
    ASSERT_TRUE(session.Hint(At(3300ms)));
    EXPECT_EQ(session.Hint(At(3300ms))->kind, LineHintKind::FrameLength);
}

} // namespace
