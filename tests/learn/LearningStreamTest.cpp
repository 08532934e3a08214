#include "FrameLayouts.h"

#include "format/FieldTable.h"
#include "learn/LearningStream.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

namespace {

using Time = LearningStream::Time;

Time At(int ms) {
    return Time(std::chrono::milliseconds(ms));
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

// Everything a learning shows: the values with their evidence, what it could not learn, the
// checklist, and the distinct frames heard with their counts.
std::string Shown(const FormatProposal& proposal, const LearningStream& stream) {
    std::ostringstream shown;
    for (const FieldRow& field : kFieldTable)
        shown << (field.IsFlag() ? std::to_string(proposal.format.*field.flag)
                                 : proposal.format.*field.text)
              << "|";
    for (const LearnedValue& value : proposal.decided)
        shown << value.row << " " << value.after << " " << static_cast<int>(value.confidence) << " "
              << value.evidence.English() << "\n";
    for (const auto* values : {&proposal.undecided, &proposal.unreadable})
        for (const UndecidedValue& value : *values)
            shown << value.subject.English() << ": " << value.reason.English() << "\n";
    for (const StepProgress& step : proposal.steps)
        shown << step.text << " " << step.frames << " " << step.done << "\n";
    for (const DistinctFrames::Heard& heard : stream.Distinct())
        shown << heard.frame << " x" << heard.times << "\n";
    return shown.str();
}

// How the bytes arrive, in pieces, and how often the learning runs meanwhile, changes nothing.
TEST(LearningStream, TheSameBytesInAnyPiecesLearnTheSame) {
    // Heard from the middle of a frame, a minute and a half of the session.
    const std::string session = PlaySession(ManualLayouts()[0], TechnicianSession());
    const std::string bytes = (session + session).substr(3 * 20 + 7, session.size() * 3 / 2);
    std::mt19937 random(5);
    const struct {
        const char* name;
        std::size_t (*piece)(std::mt19937&);
        std::size_t learnEvery; // pieces; 0: only at the end
    } ways[] = {
        {"all at once", [](std::mt19937&) { return std::string::npos; }, 0},
        {"a byte at a time", [](std::mt19937&) { return std::size_t{1}; }, 997},
        {"a frame at a time", [](std::mt19937&) { return std::size_t{20}; }, 50},
        {"pieces of any size",
         [](std::mt19937& r) { return std::uniform_int_distribution<std::size_t>(1, 900)(r); }, 3},
    };
    std::string first;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        LearningStream stream;
        std::size_t n = 0;
        for (std::size_t at = 0; at < bytes.size(); ++n) {
            const std::string_view piece = std::string_view(bytes).substr(at, way.piece(random));
            stream.Feed(At(static_cast<int>(n)), piece);
            at += piece.size();
            if (way.learnEvery && n % way.learnEvery == 0)
                stream.Learn(Defaults());
        }
        const std::string shown = Shown(stream.Learn(Defaults()), stream);
        if (first.empty())
            first = shown;
        EXPECT_EQ(shown, first);
    }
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
