#include "capture/FrameSplitter.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr unsigned char kLf = 10;
constexpr unsigned char kCr = 13;

// Standard 20-character frames, as a weighing instrument sends them continuously.
const std::string kFrameA = "\n 1G  "
                            "     5.025"
                            "lb \r";
const std::string kFrameB = "\nZ1GM "
                            "     0.000"
                            "kg \r";

struct SplitCase {
    const char* name;
    std::optional<unsigned char> start;
    std::optional<unsigned char> stop;
    std::size_t bound;
    std::string stream;
    std::vector<std::string> frames;
    std::uint64_t droppedBytes;
    std::uint64_t overlongFrames;
    std::size_t keptAtEnd; // the frame still in progress
};

const std::vector<SplitCase> kCases = {
    {"OneFrame", kLf, kCr, 80, kFrameA, {kFrameA}, 0, 0, 0},
    {"TwoFramesBackToBack", kLf, kCr, 80, kFrameA + kFrameB, {kFrameA, kFrameB}, 0, 0, 0},
    {"JunkBeforeBetweenAndAfter",
     kLf,
     kCr,
     80,
     "xx\r" + kFrameA + "!?" + kFrameB + "yy",
     {kFrameA, kFrameB},
     7,
     0,
     0},
    {"UnfinishedFrameAtTheEndIsKept", kLf, kCr, 80, kFrameA + "\n 1G", {kFrameA}, 0, 0, 4},
    {"StartMarkerInsideAFrameBelongsToIt",
     kLf,
     kCr,
     80,
     "\nab" + kFrameA,
     {"\nab" + kFrameA},
     0,
     0,
     0},
    {"MissingStopMarkerUntilTheBound",
     kLf,
     kCr,
     80,
     "\n" + std::string(100, 'a') + kFrameB,
     {kFrameB},
     101,
     1,
     0},
    // The byte that does not fit is looked at again: here it starts the next frame.
    {"StartMarkerJustPastTheBound",
     kLf,
     kCr,
     20,
     "\n" + std::string(19, 'a') + kFrameA,
     {kFrameA},
     20,
     1,
     0},
    {"FrameOfExactlyTheBound", kLf, kCr, 20, kFrameA, {kFrameA}, 0, 0, 0},
    {"FrameOneByteOverTheBound", kLf, kCr, 19, kFrameA, {}, 20, 1, 0},
    // A Total length of 0 gives a bound of 0: not even a start marker fits.
    {"BoundOfZeroKeepsNothing", kLf, kCr, 0, kFrameA + kFrameB, {}, 40, 2, 0},
    {"OtherMarkers", 2, 3, 80, "\r\n\x02  12.5kg\x03\x03", {"\x02  12.5kg\x03"}, 3, 0, 0},
    {"NoStopMarkerEndsFramesAtTheNextStart",
     kLf,
     std::nullopt,
     80,
     "x" + kFrameA + kFrameB,
     {kFrameA},
     1,
     0,
     20},
    {"NoStopMarkerFrameOfExactlyTheBound",
     kLf,
     std::nullopt,
     20,
     kFrameA + kFrameB,
     {kFrameA},
     0,
     0,
     20},
    {"NoStopMarkerAndNoNextStartUntilTheBound",
     kLf,
     std::nullopt,
     19,
     kFrameA + "\n 1G",
     {},
     20,
     1,
     4},
    {"NoStartMarkerMakesNoFrame", std::nullopt, kCr, 80, kFrameA + kFrameB, {}, 40, 0, 0},
    {"StreamWithoutAStartMarkerKeepsNothing", kLf, kCr, 80, "\r 1G 5.025lb \r\r", {}, 15, 0, 0},
};

void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.name;
}

struct Outcome {
    std::vector<std::string> frames;
    std::uint64_t droppedBytes;
    std::uint64_t overlongFrames;
    std::uint64_t frameCount;
    std::size_t kept;
};

Outcome Split(const SplitCase& c, const std::vector<std::string>& chunks) {
    FrameSplitter splitter(c.start, c.stop, c.bound);
    Outcome out;
    std::uint64_t droppedByChunk = 0;
    std::uint64_t overlongByChunk = 0;
    for (const std::string& chunk : chunks) {
        SplitChunk got = splitter.Feed(chunk);
        out.frames.insert(out.frames.end(), got.frames.begin(), got.frames.end());
        droppedByChunk += got.droppedBytes;
        overlongByChunk += got.overlongFrames;
        EXPECT_LE(splitter.KeptSize(), c.bound);
    }
    // What each chunk says adds up to the totals.
    EXPECT_EQ(droppedByChunk, splitter.DroppedBytes());
    EXPECT_EQ(overlongByChunk, splitter.OverlongFrames());
    out.droppedBytes = splitter.DroppedBytes();
    out.overlongFrames = splitter.OverlongFrames();
    out.frameCount = splitter.Frames();
    out.kept = splitter.KeptSize();
    return out;
}

// However the stream is cut into chunks, the frames and counts are the same.
std::vector<std::pair<std::string, std::vector<std::string>>> Chunkings(const std::string& s) {
    std::vector<std::pair<std::string, std::vector<std::string>>> all;
    all.push_back({"whole", {s}});
    std::vector<std::string> bytes;
    for (char c : s)
        bytes.emplace_back(1, c);
    all.push_back({"byte by byte", bytes});
    for (std::size_t cut = 1; cut < s.size(); ++cut)
        all.push_back({"cut at " + std::to_string(cut), {s.substr(0, cut), s.substr(cut)}});
    return all;
}

class FrameSplitterChunking : public testing::TestWithParam<SplitCase> {};

TEST_P(FrameSplitterChunking, SameFramesAndCountsForEveryChunking) {
    const SplitCase& c = GetParam();
    for (const auto& [how, chunks] : Chunkings(c.stream)) {
        SCOPED_TRACE(how);
        const Outcome got = Split(c, chunks);
        EXPECT_EQ(got.frames, c.frames);
        EXPECT_EQ(got.frameCount, c.frames.size());
        EXPECT_EQ(got.droppedBytes, c.droppedBytes);
        EXPECT_EQ(got.overlongFrames, c.overlongFrames);
        EXPECT_EQ(got.kept, c.keptAtEnd);
    }
}

INSTANTIATE_TEST_SUITE_P(Streams, FrameSplitterChunking, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<SplitCase>& info) {
                             return std::string(info.param.name);
                         });

// Bytes outside frames, as the hints count them, however the stream is cut into chunks: what a
// frame dropped at the bound still has after the drop, through its stop marker, is the frame's.
TEST(FrameSplitter, TheTailOfAFrameDroppedAtTheBoundIsNotOutsideFrames) {
    const struct {
        const char* name;
        std::string stream;
        std::size_t outside;
    } cases[] = {
        {"TailEndedByItsStopMarker", "\n" + std::string(100, 'a') + "\r" + kFrameB, 0},
        {"TailCutByTheNextStart", "\n" + std::string(100, 'a') + kFrameB, 21},
        {"TailThenJunk", "\n" + std::string(100, 'a') + "\r!?" + kFrameB, 2},
        {"NoTailWithoutADrop", "xx\r!?" + kFrameB, 5},
    };
    for (const auto& c : cases) {
        for (const auto& [how, chunks] : Chunkings(c.stream)) {
            SCOPED_TRACE(std::string(c.name) + ", " + how);
            FrameSplitter splitter(kLf, kCr, 80);
            std::size_t outside = 0;
            std::vector<std::string> frames;
            for (const std::string& chunk : chunks) {
                const SplitChunk got = splitter.Feed(chunk);
                for (const std::size_t before : got.outsideBeforeOpenings)
                    outside += before;
                outside += got.outsideAfterOpenings;
                frames.insert(frames.end(), got.frames.begin(), got.frames.end());
            }
            EXPECT_EQ(outside, c.outside);
            EXPECT_EQ(frames, std::vector<std::string>{kFrameB});
        }
    }
}

// Megabytes of line noise: memory stays flat whether the noise holds no start marker at all or
// start markers that are never followed by a stop marker.
TEST(FrameSplitter, KeptSizeStaysBoundedOverMegabytesWithoutFrames) {
    constexpr std::size_t kBound = 80;
    constexpr std::size_t kChunk = 4096;
    constexpr std::size_t kChunks = 2048; // 8 MiB
    for (const bool withStarts : {false, true}) {
        SCOPED_TRACE(withStarts ? "start markers, no stop marker" : "no start marker");
        std::mt19937 random(7);
        std::uniform_int_distribution<int> byte(0, 255);
        FrameSplitter splitter(kLf, kCr, kBound);
        std::size_t maxKept = 0;
        for (std::size_t i = 0; i < kChunks; ++i) {
            std::string chunk(kChunk, '\0');
            for (char& c : chunk) {
                int b = byte(random);
                if (b == kCr || (b == kLf && !withStarts))
                    b = 'x';
                c = static_cast<char>(b);
            }
            EXPECT_TRUE(splitter.Feed(chunk).frames.empty());
            maxKept = std::max(maxKept, splitter.KeptSize());
        }
        EXPECT_LE(maxKept, kBound);
        EXPECT_EQ(splitter.DroppedBytes() + splitter.KeptSize(), kChunk * kChunks);
        if (withStarts) {
            EXPECT_GT(splitter.OverlongFrames(), 0u);
        } else {
            EXPECT_EQ(maxKept, 0u);
        }
    }
}

// A smaller bound while a frame is in progress: a frame already past it is dropped with the next
// byte, and the one after it is cut as usual; a larger bound lets a longer frame through.
TEST(FrameSplitter, ANewBoundHoldsFromTheNextByte) {
    for (const bool stop : {true, false}) {
        SCOPED_TRACE(stop ? "with a stop marker" : "without one");
        FrameSplitter splitter(kLf, stop ? std::optional<unsigned char>(kCr) : std::nullopt, 80);
        EXPECT_TRUE(splitter.Feed(kFrameA.substr(0, 12)).frames.empty());
        splitter.SetBound(8);
        const SplitChunk split = splitter.Feed(kFrameA.substr(12) + "\n1\r\n");
        EXPECT_EQ(split.overlongFrames, 1u);
        EXPECT_EQ(split.frames, std::vector<std::string>{"\n1\r"});
        splitter.SetBound(80);
        EXPECT_EQ(splitter.Feed(kFrameB.substr(1) + "\n").frames,
                  std::vector<std::string>{"\n" + kFrameB.substr(1)});
    }
}

} // namespace
