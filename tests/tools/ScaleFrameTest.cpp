#include "ScaleFrame.h"
#include "WeightWalk.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

TEST(ScaleFrame, TheExactTwentyCharacters) {
    struct Case {
        ScaleReading reading;
        std::string frame;
    };
    const std::vector<Case> cases = {
        {{5025, ' ', 'G', false, "lb"}, "\n 1G       5.025lb \r"},
        {{0, 'Z', 'G', false, "kg"}, "\nZ1G       0.000kg \r"},
        {{7650, ' ', 'N', true, "kg"}, "\n 1NM      7.650kg \r"},
        {{-500, ' ', 'N', false, "t"}, "\n 1N      -0.500t  \r"},
        {{12, 'O', 'T', true, "ton"}, "\nO1TM      0.012ton\r"},
        {{999999999, ' ', 'G', false, "g"}, "\n 1G  999999.999g  \r"},
        {{-99999999, ' ', 'G', false, "oz"}, "\n 1G  -99999.999oz \r"},
        // Too long for ten characters: dashes.
        {{1000000000, ' ', 'G', false, "lb"}, "\n 1G  ----------lb \r"},
        {{-100000000, ' ', 'G', false, "lb"}, "\n 1G  ----------lb \r"},
    };
    for (const Case& c : cases) {
        const std::string frame = BuildScaleFrame(c.reading);
        EXPECT_EQ(frame, c.frame) << c.reading.weight;
        EXPECT_EQ(frame.size(), kScaleFrameLength) << c.reading.weight;
    }
}

// The weight rests, then moves with the motion flag on, again and again.
TEST(WeightWalk, MotionComesAndGoesWhileTheWeightMoves) {
    WeightWalk walk;
    std::set<long long> restingWeights;
    int motionStarts = 0;
    WeightWalk::Step previous = walk.Next();
    for (int i = 0; i < 2000; ++i) {
        const WeightWalk::Step step = walk.Next();
        if (!step.motion) {
            EXPECT_EQ(step.weight, previous.weight) << "frame " << i;
            restingWeights.insert(step.weight);
        }
        if (step.motion && !previous.motion)
            ++motionStarts;
        EXPECT_GE(step.weight, 0);
        EXPECT_LE(step.weight, 50'000);
        previous = step;
    }
    EXPECT_GE(motionStarts, 20);
    EXPECT_GE(restingWeights.size(), 10u);
    EXPECT_TRUE(restingWeights.count(0) == 1) << "the scale is emptied now and then";
}

} // namespace
