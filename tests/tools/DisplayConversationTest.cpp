#include "DisplayConversation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

const std::string kWake(DisplayWords::kWakeCode);

// Feeds text one character at a time and joins what came back.
struct Fed {
    std::vector<DisplayReply> replies;
    std::vector<std::string> formats;
    int wakes = 0;
};

Fed Feed(DisplayConversation& conversation, const std::string& text) {
    Fed fed;
    for (char c : text) {
        DisplayStep step = conversation.Receive(c);
        fed.replies.insert(fed.replies.end(), step.replies.begin(), step.replies.end());
        if (step.wakeAnswered)
            ++fed.wakes;
        if (step.formatReceived)
            fed.formats.push_back(step.format);
    }
    return fed;
}

std::string Joined(const std::vector<DisplayReply>& replies) {
    std::string all;
    for (const DisplayReply& r : replies)
        all += r.text;
    return all;
}

TEST(DisplayConversationTest, WakesOnlyOnTheWholeWakeCodeAfterStaleBytes) {
    DisplayConversation c({});
    // Stale bytes, a torn wake code and wrong case come first; none of them wakes the display.
    const Fed before = Feed(c, "\x01stale&+&90&+&902135\n&+&902135");
    EXPECT_EQ(before.wakes, 0);
    EXPECT_TRUE(before.replies.empty());
    const Fed wake = Feed(c, "\r");
    EXPECT_EQ(wake.wakes, 1);
    EXPECT_EQ(Joined(wake.replies), "Ready");
}

TEST(DisplayConversationTest, DropsLeftoverWakeCodesAndAcknowledgesEachCharacter) {
    DisplayConversation c({});
    Feed(c, kWake);
    EXPECT_TRUE(Feed(c, kWake + kWake).replies.empty());
    const Fed message = Feed(c, "10,");
    EXPECT_EQ(Joined(message.replies), "~~~");
}

TEST(DisplayConversationTest, AnswersAgainWhenWakeCodesGoOnAfterReady) {
    DisplayConversation c({});
    Feed(c, kWake);
    std::string leftovers;
    for (int i = 0; i < 19; ++i)
        leftovers += kWake;
    EXPECT_EQ(Feed(c, leftovers).wakes, 0);
    const Fed again = Feed(c, kWake);
    EXPECT_EQ(again.wakes, 1);
    EXPECT_EQ(Joined(again.replies), "Ready");
    // Counted afresh from the new answer.
    EXPECT_EQ(Feed(c, leftovers).wakes, 0);
    EXPECT_EQ(Joined(Feed(c, "1").replies), "~");
}

TEST(DisplayConversationTest, EndsTheMessageAtItsLineFeedWithDoneAndCrLf) {
    DisplayConversation c({});
    Feed(c, kWake);
    const Fed fed = Feed(c, "10,13\r\n");
    EXPECT_EQ(Joined(fed.replies), "~~~~~~~Done\r\n");
    ASSERT_EQ(fed.formats.size(), 1u);
    EXPECT_EQ(fed.formats[0], "10,13\r\n");
    // Asleep again: characters are not acknowledged until the next wake code.
    EXPECT_TRUE(Feed(c, "1,2").replies.empty());
    EXPECT_EQ(Feed(c, kWake).wakes, 1);
}

TEST(DisplayConversationTest, MessageStartingWithAmpersandWaitsForAQuietLine) {
    DisplayConversation c({});
    Feed(c, kWake);
    EXPECT_TRUE(Feed(c, "&").replies.empty());
    EXPECT_TRUE(c.HoldsPartialWakeCode());
    const DisplayStep settled = c.SettleQuietLine();
    EXPECT_EQ(Joined(settled.replies), "~");
    EXPECT_FALSE(c.HoldsPartialWakeCode());
    const Fed rest = Feed(c, "+,1\r\n");
    ASSERT_EQ(rest.formats.size(), 1u);
    EXPECT_EQ(rest.formats[0], "&+,1\r\n");
}

TEST(DisplayConversationTest, WakeCodeInTheMiddleOfAMessageStartsOver) {
    DisplayConversation c({});
    Feed(c, kWake);
    Feed(c, "10,13,");
    const Fed again = Feed(c, kWake);
    EXPECT_EQ(again.wakes, 1);
    EXPECT_EQ(again.replies.back().text, "Ready");
    const Fed fed = Feed(c, "7\r\n");
    ASSERT_EQ(fed.formats.size(), 1u);
    EXPECT_EQ(fed.formats[0], "7\r\n");
}

TEST(DisplayConversationTest, RestartForgetsAHalfReceivedMessage) {
    DisplayConversation c({});
    Feed(c, kWake);
    Feed(c, "10,13,");
    c.Restart();
    EXPECT_TRUE(Feed(c, "20\r\n").replies.empty());
    Feed(c, kWake);
    const Fed fed = Feed(c, "20\r\n");
    ASSERT_EQ(fed.formats.size(), 1u);
    EXPECT_EQ(fed.formats[0], "20\r\n");
}

struct ScriptCase {
    const char* name;
    DisplayScript script;
    std::vector<std::pair<std::string, bool>> answer; // text and continuation of each write
    bool starts;                                      // whether a message is taken afterwards
};

void PrintTo(const ScriptCase& c, std::ostream* os) {
    *os << c.name;
}

class DisplayConversationScriptTest : public testing::TestWithParam<ScriptCase> {};

TEST_P(DisplayConversationScriptTest, AnswersTheWakeCodeAsScripted) {
    const ScriptCase& sc = GetParam();
    DisplayConversation c(sc.script);
    const Fed wake = Feed(c, kWake);
    EXPECT_EQ(wake.wakes, 1);
    std::vector<std::pair<std::string, bool>> answer;
    for (const DisplayReply& r : wake.replies)
        answer.emplace_back(r.text, r.continuation);
    EXPECT_EQ(answer, sc.answer);
    EXPECT_EQ(Feed(c, "1\r\n").formats.size(), sc.starts ? 1u : 0u);
}

const std::string kNoise(DisplayWords::kNoise);

INSTANTIATE_TEST_SUITE_P(
    Scripts, DisplayConversationScriptTest,
    testing::Values(
        ScriptCase{"Plain", {}, {{"Ready", false}}, true},
        ScriptCase{"SplitReady", {true, false, false}, {{"Rea", false}, {"dy", true}}, true},
        ScriptCase{"Noise", {false, true, false}, {{kNoise, false}, {"Ready", true}}, true},
        ScriptCase{"NoiseAndSplit",
                   {true, true, false},
                   {{kNoise, false}, {"Rea", true}, {"dy", true}},
                   true},
        ScriptCase{"Star", {true, true, true}, {{"*", false}}, false}),
    [](const testing::TestParamInfo<ScriptCase>& info) { return info.param.name; });

TEST(DisplayConversationTest, NoiseHoldsNoMarkerOfTheProgram) {
    for (const char* marker : {"Ready", "Done", "~", "*"})
        EXPECT_EQ(kNoise.find(marker), std::string::npos) << marker;
    EXPECT_EQ(kNoise.size(), 6u); // the embedded NUL is part of it
}

} // namespace
