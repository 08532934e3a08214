#include "capture/FrameLengths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Time = FrameLengths::Time;

Time At(int ms) {
    return Time{} + std::chrono::hours(1) + std::chrono::milliseconds(ms);
}

// Sixteen lengths are told apart: a seventeenth pushes out the one seen longest ago, which need
// not be the one seen first.
TEST(FrameLengths, KeepsTheSixteenLengthsSeenLast) {
    FrameLengths lengths;
    std::vector<std::size_t> sixteen;
    for (int i = 0; i < 16; ++i) {
        lengths.Seen(At(i), 11 + static_cast<std::size_t>(i));
        sixteen.push_back(11 + static_cast<std::size_t>(i));
    }
    EXPECT_EQ(lengths.Recent(At(20)), sixteen);
    lengths.Seen(At(16), 11); // seen again: now 12 is the oldest
    lengths.Seen(At(17), 40);
    std::vector<std::size_t> expected = {11};
    for (std::size_t length = 13; length <= 26; ++length)
        expected.push_back(length);
    expected.push_back(40);
    EXPECT_EQ(lengths.Recent(At(20)), expected);
}

// Five lengths are named one by one; more are counted, with the first five named.
TEST(FrameLengths, TheProblemNamesFiveLengthsAndCountsMore) {
    const struct {
        std::vector<std::size_t> lengths;
        const char* says; // the start of the sentence, up to "came"
    } cases[] = {
        {{19, 20}, "Frames of 19 and 20 characters came"},
        {{5, 18, 19, 20, 21}, "Frames of 5, 18, 19, 20 and 21 characters came"},
        {{5, 18, 19, 20, 21, 22}, "Frames of 6 lengths (5, 18, 19, 20, 21, ...) came"},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
         "Frames of 17 lengths (1, 2, 3, 4, 5, ...) came"},
    };
    for (const auto& c : cases) {
        const std::optional<Problem> problem = FrameLengthsProblem(c.lengths, 20);
        ASSERT_TRUE(problem) << c.says;
        EXPECT_EQ(problem->code, ProblemCode::FrameLengthsVary);
        const std::string text = problem->message.English();
        EXPECT_EQ(text.substr(0, text.find(':')), c.says);
    }
    EXPECT_FALSE(FrameLengthsProblem({20}, 20));
    EXPECT_FALSE(FrameLengthsProblem({}, 20));
}

} // namespace
