#include "reading/FrameText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

TEST(FrameText, ReadsEscapesAndNames) {
    const struct {
        std::string text;
        std::string bytes;
    } cases[] = {
        {"\\r\\n\\t\\\\", "\r\n\t\\"},
        {"\\x0d\\x0A\\xff\\x00", "\r\n\xff\0"s},
        {"<LF><cr><Stx><etx><nul><SP><del>", "\n\r\x02\x03\0 \x7f"s},
        {"<DC1><US><ESC><ht>", "\x11\x1f\x1b\t"},
        {"1G  \xe9", "1G  \xe9"}, // raw bytes stand for themselves
        // A "<" that opens no name-like word is plain.
        {"a<b <5> < LF> <> x>y <", "a<b <5> < LF> <> x>y <"},
        {"", ""},
    };
    for (const auto& c : cases) {
        const FrameTextParse parsed = ParseFrameText(c.text);
        EXPECT_TRUE(parsed.Ok()) << c.text << ": " << parsed.error.English();
        EXPECT_EQ(parsed.bytes, c.bytes) << c.text;
    }
}

TEST(FrameText, RefusesAMalformedEscapeOrUnknownNameWithItsPlace) {
    const struct {
        const char* text;
        std::size_t offset;
        const char* inMessage;
    } cases[] = {
        {"ab\\", 2, "at character 3 ends the text"},
        {"\\q", 0, "\\q at character 1 is not an escape"},
        {"12\\x4", 2, "needs two hexadecimal digits"},
        {"\\xG0", 0, "needs two hexadecimal digits"},
        {"1<CF>2", 1, "<CF> at character 2 is not a control name"},
        {"<LF><L1>", 4, "<L1>"},
    };
    for (const auto& c : cases) {
        const FrameTextParse parsed = ParseFrameText(c.text);
        EXPECT_FALSE(parsed.Ok()) << c.text;
        EXPECT_TRUE(parsed.bytes.empty()) << c.text;
        EXPECT_EQ(parsed.errorOffset, c.offset) << c.text;
        EXPECT_NE(parsed.error.English().find(c.inMessage), std::string::npos)
            << parsed.error.English();
    }
}

TEST(FrameText, EscapeFormNamesControlsAndReadsBackToTheSameBytes) {
    EXPECT_EQ(FrameEscapeForm("\n 1G\r"), "<LF> 1G<CR>");
    EXPECT_EQ(FrameEscapeForm("\\\x7f\xe9"), "\\\\<DEL>\\xE9");
    // A text that looks like a name stays text.
    EXPECT_EQ(FrameEscapeForm("<LF>"), "\\x3CLF>");
    EXPECT_EQ(FrameEscapeForm("a<5 <"), "a<5 <");

    std::string every;
    for (int byte = 0; byte < 256; ++byte)
        every += static_cast<char>(byte);
    for (const std::string& bytes : {every, "<lf><x1>\\x41"s, "<<LF>>"s}) {
        const std::string escaped = FrameEscapeForm(bytes);
        for (const char c : escaped)
            EXPECT_LT(static_cast<unsigned char>(c), 0x7f) << escaped;
        const FrameTextParse parsed = ParseFrameText(escaped);
        ASSERT_TRUE(parsed.Ok()) << escaped << ": " << parsed.error.English();
        EXPECT_EQ(parsed.bytes, bytes) << escaped;
    }
}

TEST(FrameText, DisplayShowsControlsByNameAndSpacesVisibly) {
    EXPECT_EQ(FrameDisplayForm("\n 1G\r\xe9\x7f\\"), "<LF>\xB7"
                                                     "1G<CR>\xe9<DEL>\\");
    EXPECT_EQ(ByteDisplay(0), "<NUL>");
    EXPECT_EQ(ByteDisplay(' '), "\xB7");
    EXPECT_EQ(CharacterName('M'), "'M'");
    EXPECT_EQ(CharacterName(' '), "space");
    EXPECT_EQ(CharacterName(13), "<CR>");
    EXPECT_EQ(ControlName(0x80), nullptr);
}

} // namespace
