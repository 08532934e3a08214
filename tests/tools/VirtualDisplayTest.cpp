#include "support/DisplayRun.h"
#include "support/ProgramSide.h"

#include "format/DefaultFormat.h"
#include "format/FormatFields.h"
#include "format/FormatMessage.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace std::chrono_literals;

const std::string kWake(DisplayWords::kWakeCode);

std::string DefaultMessage() {
    FormatFields fields;
    fields.SetFromRecord(kDefaultFormat);
    return EncodeFormat(fields);
}

std::string Acknowledges(std::size_t count) {
    return std::string(count, '~');
}

TEST(VirtualDisplayTest, TakesTheDefaultFormatAfterStaleBytesAndRepeatedWakeCodes) {
    DisplayRun run;
    ProgramSide side(run.Path());
    const std::string message = DefaultMessage();
    ASSERT_EQ(message.size(), 107u);
    side.Write("\x7f"
               "stale&+&90");
    const std::string after = Upload(side, message);
    EXPECT_EQ(after, Acknowledges(message.size()) + "Done\r\n");
    ASSERT_TRUE(run.Listener().WaitUntil([&] { return run.Listener().Formats().size() == 1; }));
    EXPECT_EQ(run.Listener().Formats()[0], message);
    EXPECT_EQ(run.Listener().Answers(), std::vector<std::string>{"Ready"});
}

TEST(VirtualDisplayTest, WaitsForTheNextUploadOnTheSameOpening) {
    DisplayRun run;
    ProgramSide side(run.Path());
    EXPECT_EQ(Upload(side, "1,2\r\n"), "~~~~~Done\r\n");
    EXPECT_EQ(Upload(side, "3\r\n"), "~~~Done\r\n");
    ASSERT_TRUE(run.Listener().WaitUntil([&] { return run.Listener().Formats().size() == 2; }));
    EXPECT_EQ(run.Listener().Formats(), (std::vector<std::string>{"1,2\r\n", "3\r\n"}));
}

TEST(VirtualDisplayTest, MessageStartingWithAnAmpersandIsNotTakenForAWakeCode) {
    DisplayRun run;
    ProgramSide side(run.Path());
    EXPECT_EQ(Upload(side, "&+,13\r\n"), Acknowledges(7) + "Done\r\n");
    ASSERT_TRUE(run.Listener().WaitUntil([&] { return run.Listener().Formats().size() == 1; }));
    EXPECT_EQ(run.Listener().Formats()[0], "&+,13\r\n");
}

TEST(VirtualDisplayTest, SplitReadyArrivesInTwoReads) {
    DisplayOptions options;
    options.script.splitReady = true;
    DisplayRun run(options);
    ProgramSide side(run.Path());
    side.Write(kWake);
    // The parts are 50 ms apart, so a reader waiting on the line takes the first one alone.
    EXPECT_EQ(side.ReadOnce(5s), "Rea");
    EXPECT_EQ(side.ReadUntil("dy"), "dy");
    side.Write("9\r\n");
    EXPECT_EQ(side.ReadUntil("Done\r\n"), "~~~Done\r\n");
}

TEST(VirtualDisplayTest, NoiseComesBeforeReady) {
    DisplayOptions options;
    options.script.noiseBeforeReady = true;
    DisplayRun run(options);
    ProgramSide side(run.Path());
    side.Write(kWake);
    EXPECT_EQ(side.ReadUntil("Ready"), std::string(DisplayWords::kNoise) + "Ready");
    EXPECT_EQ(SendMessage(side, "5\r\n"), "~~~Done\r\n");
}

TEST(VirtualDisplayTest, StarRefusesEveryWakeCodeAndTakesNoMessage) {
    DisplayOptions options;
    options.script.answerStar = true;
    DisplayRun run(options);
    ProgramSide side(run.Path());
    side.Write(kWake);
    EXPECT_EQ(side.ReadUntil("*"), "*");
    side.Write("1,2\r\n");
    side.Write(kWake);
    // Nothing answers the message: the refusal of the next wake code is the first thing read.
    EXPECT_EQ(side.ReadUntil("*"), "*");
    EXPECT_EQ(run.Listener().Answers(), (std::vector<std::string>{"*", "*"}));
    EXPECT_TRUE(run.Listener().Formats().empty());
}

// The program closes the port in the middle of a transfer, leaving an acknowledge unread; then
// it opens the port again, at once or after the display has noticed, for a whole new upload.
class CloseMidTransferTest : public testing::TestWithParam<bool> {};

TEST_P(CloseMidTransferTest, NextOpeningGetsAFreshUpload) {
    const bool waitForHangUp = GetParam();
    DisplayRun run;
    const std::string message = DefaultMessage();
    {
        ProgramSide first(run.Path());
        WakeUntil(first, "Ready");
        first.Write(message.substr(0, 1));
        EXPECT_EQ(first.ReadUntil("~"), "~");
        first.Write(message.substr(1, 1));
        // The display answers this one; the port closes with the answer unread.
        ASSERT_TRUE(first.WaitForInput(10s));
    }
    if (waitForHangUp) {
        // Seen hung up, the display neither answers nor forgets to come back.
        ASSERT_TRUE(run.Listener().WaitUntil([&] { return run.Listener().Closes() == 1; }));
    }
    ProgramSide second(run.Path());
    if (waitForHangUp) {
        // The kernel keeps the unread answer for this opening; past that, nothing of the old
        // conversation reaches the new opener: the answer to its wake code is all it reads.
        second.DiscardInput();
    }
    const std::string wakeAnswer = WakeUntil(second, "Ready");
    if (waitForHangUp) {
        EXPECT_EQ(wakeAnswer, "Ready");
    }
    second.Write(kWake);
    std::this_thread::sleep_for(100ms);
    const std::string after = SendMessage(second, message);
    EXPECT_EQ(after, Acknowledges(message.size()) + "Done\r\n");
    ASSERT_TRUE(run.Listener().WaitUntil([&] { return !run.Listener().Formats().empty(); }));
    EXPECT_EQ(run.Listener().Formats(), std::vector<std::string>{message});
}

INSTANTIATE_TEST_SUITE_P(Reopen, CloseMidTransferTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "AfterTheHangUpIsSeen" : "AtOnce";
                         });

// What the display costs while hung up is shown by hung_up_display_bench.
TEST(VirtualDisplayTest, AHungUpLineIsReportedOnce) {
    DisplayRun run;
    {
        ProgramSide side(run.Path());
        side.Write("x");
    }
    ASSERT_TRUE(run.Listener().WaitUntil([&] { return run.Listener().Closes() == 1; }));
    // The answer to the next opening comes after any further report of the same hang-up.
    ProgramSide next(run.Path());
    EXPECT_EQ(WakeUntil(next, "Ready"), "Ready");
    EXPECT_EQ(run.Listener().Closes(), 1);
}

TEST(VirtualDisplayTest, PacedUploadTakesAtLeastTheWireTime) {
    DisplayOptions options;
    options.paced = true;
    DisplayRun run(options);
    ProgramSide side(run.Path());
    WakeUntil(side, "Ready");
    const std::string message = DefaultMessage();
    std::this_thread::sleep_for(100ms);
    const auto start = std::chrono::steady_clock::now();
    const std::string after = SendMessage(side, message);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(after, Acknowledges(message.size()) + "Done\r\n");
    // Each character crosses the line one way and its "~" the other, then "Done" and CR LF:
    // at 19200 baud a character takes 10/19200 s.
    const auto characterTime = std::chrono::nanoseconds(10'000'000'000LL / 19200);
    EXPECT_GE(elapsed, characterTime * (2 * message.size() + 6));
}

TEST(VirtualDisplayTest, ReplyDelayComesBeforeEachAnswer) {
    DisplayOptions options;
    options.replyDelay = 40ms;
    DisplayRun run(options);
    ProgramSide side(run.Path());
    auto start = std::chrono::steady_clock::now();
    side.Write(kWake);
    EXPECT_EQ(side.ReadUntil("Ready"), "Ready");
    EXPECT_GE(std::chrono::steady_clock::now() - start, 40ms);
    for (const char* step : {"1", "\r"}) {
        start = std::chrono::steady_clock::now();
        side.Write(step);
        EXPECT_EQ(side.ReadUntil("~"), "~");
        EXPECT_GE(std::chrono::steady_clock::now() - start, 40ms) << int(step[0]);
    }
    start = std::chrono::steady_clock::now();
    side.Write("\n");
    EXPECT_EQ(side.ReadUntil("Done\r\n"), "~Done\r\n");
    EXPECT_GE(std::chrono::steady_clock::now() - start, 40ms);
}

} // namespace
