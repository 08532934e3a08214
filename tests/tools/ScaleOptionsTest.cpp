#include "ScaleOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ScaleOptions, NoArgumentsGiveTheDefaults) {
    const ParsedScaleOptions p = ParseScaleOptions({});
    EXPECT_TRUE(p.error.empty());
    EXPECT_FALSE(p.showHelp || p.showVersion);
    EXPECT_EQ(p.options.rate, 10);
    EXPECT_EQ(p.options.baud, 9600);
    EXPECT_EQ(p.options.mode, 'G');
    EXPECT_EQ(p.options.unit, "kg");
    EXPECT_EQ(p.options.status, ' ');
    EXPECT_FALSE(p.options.noise || p.options.garble || p.options.session);
}

TEST(ScaleOptions, EveryOptionTogether) {
    const ParsedScaleOptions p = ParseScaleOptions(
        {"--rate", "100", "--baud", "115200", "--mode", "N", "--unit", "lb", "--status", "Z",
         "--noise", "--garble", "--session", "--help", "--version"});
    EXPECT_TRUE(p.error.empty());
    EXPECT_TRUE(p.showHelp);
    EXPECT_TRUE(p.showVersion);
    EXPECT_EQ(p.options.rate, 100);
    EXPECT_EQ(p.options.baud, 115200);
    EXPECT_EQ(p.options.mode, 'N');
    EXPECT_EQ(p.options.unit, "lb");
    EXPECT_EQ(p.options.status, 'Z');
    EXPECT_TRUE(p.options.noise);
    EXPECT_TRUE(p.options.garble);
    EXPECT_TRUE(p.options.session);
    EXPECT_EQ(ParseScaleOptions({"--status", "O", "--status", "blank"}).options.status, ' ');
    EXPECT_EQ(ParseScaleOptions({"--unit", "ton", "--mode", "T"}).options.unit, "ton");
}

TEST(ScaleOptions, UnusableCommandLinesAreRefusedWithAReason) {
    const std::vector<std::vector<std::string>> cases = {
        {"--rate"},        {"--rate", "0"},     {"--rate", "1001"}, {"--rate", "2.5"},
        {"--baud", "299"}, {"--baud", "-9600"}, {"--baud"},         {"--mode", "g"},
        {"--mode", "GN"},  {"--mode"},          {"--unit", ""},     {"--unit", "kilo"},
        {"--unit", "k g"}, {"--unit"},          {"--status", "M"},  {"--status", " "},
        {"--status"},      {"/dev/pts/3"},      {"--pace"},
    };
    for (const auto& args : cases) {
        const ParsedScaleOptions p = ParseScaleOptions(args);
        EXPECT_FALSE(p.error.empty()) << args.front() << " " << (args.size() > 1 ? args[1] : "");
    }
    EXPECT_EQ(ParseScaleOptions({"--bogus"}).error, "Unknown option: --bogus");
}

TEST(ScaleOptions, HelpNamesEveryOption) {
    const std::string help = kScaleHelp;
    for (const char* option : {"--rate", "--baud", "--mode", "--unit", "--status", "--noise",
                               "--garble", "--version", "--help"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

} // namespace
