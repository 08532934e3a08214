#include "FrameLayouts.h"

#include "format/DefaultFormat.h"
#include "learn/LearningStream.h"

#include <gtest/gtest.h>

namespace {

using Time = LearningStream::Time;

Time At(int ms) {
    return Time(std::chrono::milliseconds(ms));
}

FormatFields Defaults() {
    FormatFields fields;
    fields.SetFromRecord(kDefaultFormat);
    return fields;
}

TEST(LearningStream, DistinctFramesCountedAcrossChunksWithTheirLastTime) {
    const std::string bytes = PlaySession(ManualLayouts()[0], TechnicianSession());
    LearningStream stream;
    // Chunks of 7 bytes cut frames anywhere; learning in the middle cuts what came so far.
    for (std::size_t at = 0, n = 0; at < bytes.size(); at += 7, ++n) {
        stream.Feed(At(static_cast<int>(n)), std::string_view(bytes).substr(at, 7));
        if (n == 400)
            stream.Learn(Defaults());
    }
    const FormatProposal proposal = stream.Learn(Defaults());
    ASSERT_TRUE(proposal.framesFound);
    std::size_t frames = 0;
    for (const DistinctFrames::Heard& heard : stream.Distinct())
        frames += heard.times;
    EXPECT_EQ(frames, proposal.stream.frames);
    const DistinctFrames::Heard& empty = stream.Distinct().front();
    EXPECT_EQ(empty.frame, "\nZ1G       0.000kg \r");
    EXPECT_GT(empty.times, 40u);
}

TEST(DistinctFrames, TheFrameHeardLongestAgoGoesFirst) {
    DistinctFrames frames(2);
    frames.Add("a", At(1));
    frames.Add("b", At(2));
    frames.Add("a", At(3));
    frames.Add("c", At(4)); // b was heard longest ago
    ASSERT_EQ(frames.Frames().size(), 2u);
    EXPECT_EQ(frames.Frames()[0].frame, "a");
    EXPECT_EQ(frames.Frames()[0].times, 2u);
    EXPECT_EQ(frames.Frames()[0].last, At(3));
    EXPECT_EQ(frames.Frames()[1].frame, "c");
}

TEST(LearningStream, KeepsAMebibyteAtMost) {
    LearningStream stream;
    const std::string chunk(300 * 1024, 'x');
    EXPECT_TRUE(stream.Feed(At(0), chunk));
    EXPECT_TRUE(stream.Feed(At(1), chunk));
    EXPECT_TRUE(stream.Feed(At(2), chunk));
    EXPECT_FALSE(stream.Feed(At(3), chunk));
    EXPECT_EQ(stream.Size(), LearningStream::kMostBytes);
    EXPECT_TRUE(stream.Full());
}

} // namespace
