#include "learn/DistinctFrames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Time = DistinctFrames::Time;

Time At(int ms) {
    return Time(std::chrono::milliseconds(ms));
}

std::vector<std::pair<std::string, std::size_t>> Counts(const DistinctFrames& frames) {
    std::vector<std::pair<std::string, std::size_t>> counts;
    for (const DistinctFrames::Heard& heard : frames.Frames())
        counts.emplace_back(heard.frame, heard.times);
    return counts;
}

// Once the frame heard longest ago has gone, each frame heard again counts on its own line, and
// the one that went starts afresh when it comes back.
TEST(DistinctFrames, CountsStayWithTheirFramesAfterTheOldestGoes) {
    DistinctFrames frames(3);
    frames.Add("a", At(1));
    frames.Add("b", At(2));
    frames.Add("c", At(3));
    frames.Add("d", At(4)); // a goes: b, c and d move up
    frames.Add("b", At(5));
    frames.Add("d", At(6));
    frames.Add("d", At(7));
    using Counted = std::vector<std::pair<std::string, std::size_t>>;
    EXPECT_EQ(Counts(frames), (Counted{{"b", 2}, {"c", 1}, {"d", 3}}));
    frames.Add("a", At(8)); // c goes
    frames.Add("c", At(9)); // b goes
    frames.Add("d", At(10));
    EXPECT_EQ(Counts(frames), (Counted{{"d", 4}, {"a", 1}, {"c", 1}}));
    EXPECT_EQ(frames.Frames().front().last, At(10));
}

} // namespace
