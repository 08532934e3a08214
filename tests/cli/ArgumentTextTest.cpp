#include "cli/commands/ArgumentText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each argument as a program receives it, through ProgramArguments and back to its bytes.
TEST(ArgumentText, EveryArgumentKeepsItsBytes) {
    const std::vector<std::string> words = {
        "show",
        "caf\xE9.mv4",           // Latin-1
        "caf\xC3\xA9.mv4",       // UTF-8
        "\xFF\xFE",              // never UTF-8
        "\xC3",                  // a sequence cut short
        "\xC0\xAF",              // an over-long '/'
        "\xED\xB2\x80",          // a surrogate written as UTF-8
        "\xF0\x9F\x98\x80 ok",   // four bytes
        "\xE9\xC3\xA9\x80\xE9.", // escapes and UTF-8 side by side
        "",
    };
    std::vector<char*> argv;
    for (const std::string& word : words)
        argv.push_back(const_cast<char*>(word.c_str()));
    const QStringList arguments = ProgramArguments(static_cast<int>(argv.size()), argv.data());
    ASSERT_EQ(arguments.size(), static_cast<qsizetype>(words.size()));
    for (std::size_t i = 0; i < words.size(); ++i)
        EXPECT_EQ(ArgumentBytes(arguments[static_cast<qsizetype>(i)]), words[i]) << i;
    // Text that is UTF-8 reads as the text, so options and names parse as typed.
    EXPECT_EQ(arguments[0], QStringLiteral("show"));
    EXPECT_EQ(arguments[2], QString::fromUtf8("caf\xC3\xA9.mv4"));
}

TEST(ArgumentText, PathsInMessagesEscapeWhatHasNoTextForm) {
    const struct {
        std::string bytes;
        std::string shown;
    } cases[] = {
        {"caf\xE9.mv4", "caf\\xE9.mv4"},
        {"caf\xC3\xA9.mv4", "caf\xC3\xA9.mv4"},
        {"a\nb\x7F", "a\\x0Ab\\x7F"},
        {"\xC3", "\\xC3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShownPath(c.bytes), c.shown) << c.bytes;
}

} // namespace
