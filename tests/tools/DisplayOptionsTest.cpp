#include "DisplayOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

TEST(DisplayOptionsTest, NoArgumentsGiveAPlainUnpacedDisplay) {
    const ParsedDisplayOptions p = ParseDisplayOptions({});
    EXPECT_TRUE(p.error.empty());
    EXPECT_FALSE(p.showHelp || p.showVersion);
    EXPECT_FALSE(p.options.paced);
    EXPECT_EQ(p.options.replyDelay, 0ms);
    EXPECT_FALSE(p.options.script.splitReady || p.options.script.noiseBeforeReady ||
                 p.options.script.answerStar);
}

TEST(DisplayOptionsTest, EveryOptionTogether) {
    const ParsedDisplayOptions p =
        ParseDisplayOptions({"--pace", "--reply-delay", "250", "--split-ready", "--noise", "--star",
                             "--help", "--version"});
    EXPECT_TRUE(p.error.empty());
    EXPECT_TRUE(p.showHelp);
    EXPECT_TRUE(p.showVersion);
    EXPECT_TRUE(p.options.paced);
    EXPECT_EQ(p.options.replyDelay, 250ms);
    EXPECT_TRUE(p.options.script.splitReady);
    EXPECT_TRUE(p.options.script.noiseBeforeReady);
    EXPECT_TRUE(p.options.script.answerStar);
}

TEST(DisplayOptionsTest, UnusableCommandLinesAreRefusedWithAReason) {
    const std::vector<std::vector<std::string>> cases = {
        {"--reply-delay"},
        {"--reply-delay", "-5"},
        {"--reply-delay", "12ms"},
        {"--reply-delay", "60001"},
        {"--reply-delay", "99999999999999999999"},
        {"--paced"},
        {"/dev/pts/3"},
    };
    for (const auto& args : cases) {
        const ParsedDisplayOptions p = ParseDisplayOptions(args);
        EXPECT_FALSE(p.error.empty()) << args.back();
    }
    EXPECT_EQ(ParseDisplayOptions({"--bogus"}).error, "Unknown option: --bogus");
}

TEST(DisplayOptionsTest, HelpNamesEveryOption) {
    const std::string help = kDisplayHelp;
    for (const char* option :
         {"--pace", "--reply-delay", "--split-ready", "--noise", "--star", "--version", "--help"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

} // namespace
