#include "learn/StreamFrames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A frame from LF to CR of the given length.
std::string Frame(std::size_t length, char fill = '5') {
    return "\n" + std::string(length - 2, fill) + "\r";
}

// Frames of two lengths as many times each: the longer is the usual one.
TEST(StreamFrames, TheLongerOfTwoLengthsAsFrequentIsTheUsualOne) {
    std::string bytes;
    for (int i = 0; i < 6; ++i)
        bytes += Frame(20) + Frame(21);
    const StreamFrames found = FindStreamFrames(bytes);
    EXPECT_EQ(found.start, '\n');
    EXPECT_EQ(found.stop, '\r');
    EXPECT_EQ(found.length, 21u);
    EXPECT_EQ(found.frames.size(), 6u);
    EXPECT_EQ(found.otherLengths, (std::map<std::size_t, std::size_t>{{20, 6}}));
}

// Frames from LF to CR are read from the LF before them (as frames that end with CR LF) when at
// least half of them have the LF right after their CR.
TEST(StreamFrames, FramesFromLfToCrAreReadFromThePreviousLfWhenMostAreFollowedByIt) {
    const std::string f = Frame(20);
    const struct {
        const char* name;
        std::string bytes;
        bool fromPreviousLf;
    } cases[] = {
        {"back to back", f + f + f + f + f + f, true},
        {"each followed by a blank", f + " " + f + " " + f + " " + f + " ", false},
        {"half followed by LF", f + f + " " + f + f + " " + f + f + " ", true},
        {"fewer than half", f + f + " " + f + " " + f + " " + f + " " + f + " ", false},
    };
    for (const auto& c : cases) {
        const StreamFrames found = FindStreamFrames(c.bytes);
        EXPECT_EQ(found.length, 20u) << c.name;
        EXPECT_EQ(found.fromPreviousLf, c.fromPreviousLf) << c.name;
    }
}

} // namespace
