#include "FormatFileFixture.h"

#include "files/FormatFile.h"
#include "format/FormatMessage.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

// A name below a regular file: Windows answers that the path is not found, POSIX systems that
// the file is not a folder.
#ifdef _WIN32
constexpr std::errc kBelowAFile = std::errc::no_such_file_or_directory;
#else
constexpr std::errc kBelowAFile = std::errc::not_a_directory;
#endif

TEST_F(FormatFile, DefaultFormatIsStoredInItsHundredAndEightBytes) {
    const fs::path path = m_folder / "default.mv4";
    ASSERT_FALSE(WriteFormatFile(path, EncodeFormat(Defaults())));

    const std::string bytes = Load(path);
    EXPECT_EQ(bytes, kDefaultStored);
    ASSERT_EQ(bytes.size(), 108u);
    EXPECT_EQ(bytes.substr(105), "\x0D\x0D\x0A");

    const FormatFileText read = ReadFormatFile(path);
    ASSERT_TRUE(read.HasText()) << read.error.message();
    EXPECT_EQ(read.text, EncodeFormat(Defaults()));
    FormatFields decoded;
    DecodeFormat(read.text, decoded);
    EXPECT_EQ(decoded, Defaults());
}

TEST_F(FormatFile, SaveThenOpenGivesBackTheValuesAndFlags) {
    FormatFields f = Defaults();
    f.startMarker = "2";
    f.totalLength = "18";
    f.suppressLeadingZeros = 1;
    f.noCase = 0;
    f.modeLength = "5";
    f.unitsKg = "KG";
    f.unitsNone = "";
    const fs::path path = m_folder / "edited.mv4";
    ASSERT_FALSE(WriteFormatFile(path, EncodeFormat(f)));

    const FormatFileText read = ReadFormatFile(path);
    ASSERT_TRUE(read.HasText()) << read.error.message();
    FormatFields decoded;
    DecodeFormat(read.text, decoded);
    EXPECT_EQ(decoded, f);
}

TEST_F(FormatFile, BytesFrom0x80To0xFFSurviveARoundTrip) {
    std::string high;
    for (int c = 0x80; c <= 0xFF; ++c)
        high += static_cast<char>(c);
    FormatFields f = Defaults();
    f.unitsLb = high.substr(0, 64);
    f.unitsNone = high.substr(64);
    const FormatMessage message = EncodeFormat(f);
    ASSERT_LE(message.size(), kFormatFileMaxCharacters);

    const fs::path path = m_folder / "high.mv4";
    ASSERT_FALSE(WriteFormatFile(path, message));
    EXPECT_NE(Load(path).find(high.substr(64) + "\r\r\n"), std::string::npos);

    const FormatFileText read = ReadFormatFile(path);
    ASSERT_TRUE(read.HasText());
    EXPECT_EQ(read.text, message);
    FormatFields decoded;
    DecodeFormat(read.text, decoded);
    EXPECT_EQ(decoded, f);
}

TEST_F(FormatFile, EveryLineFeedIsStoredAsCarriageReturnLineFeed) {
    // Only an opened file brings an LF into a value; it is stored like the final one.
    const fs::path path = m_folder / "lf.mv4";
    ASSERT_FALSE(WriteFormatFile(path, "a\nb\r\rc\r\n"));
    EXPECT_EQ(Load(path), "a\r\nb\r\rc\r\r\n");
    EXPECT_EQ(ReadFormatFile(path).text, "a\nb\r\rc\r\n");
}

struct ReadCase {
    const char* name;
    std::string bytes; // the file's content
    std::string text;  // what reading gives
};

TEST_F(FormatFile, ReadingTranslatesLineEndsAndStopsAtTheLimitOrANul) {
    const std::string x254(254, 'x');
    const std::vector<ReadCase> cases = {
        {"empty file", "", ""},
        {"CR LF becomes LF", "a\r\nb\r\n", "a\nb\n"},
        {"LF alone stays", "a\nb\n", "a\nb\n"},
        {"lone CR stays", "a\rb", "a\rb"},
        {"CR at the end of the file stays", "ab\r", "ab\r"},
        {"CR CR LF becomes CR LF", "ab\r\r\n", "ab\r\n"},
        {"LF CR stays", "a\n\rb", "a\n\rb"},
        {"NUL ends the text", std::string("ab\0cd\r\n", 7), "ab"},
        {"NUL first gives an empty text", std::string("\0ab", 3), ""},
        {"high bytes verbatim", "\x80\xA0\xFF\r\n", "\x80\xA0\xFF\n"},
        {"limit counted after translation",
         [] {
             std::string s;
             for (int i = 0; i < 300; ++i)
                 s += "\r\n";
             return s;
         }(),
         std::string(255, '\n')},
        {"line end read whole as the 255th character", x254 + "\r\ntail", x254 + "\n"},
        {"line end just beyond the limit", x254 + "y\r\n", x254 + "y"},
        {"lone CR as the 255th character", x254 + "\rz", x254 + "\r"},
        {"rest of a long file ignored", std::string(1000, 'q'), std::string(255, 'q')},
    };
    for (const ReadCase& c : cases) {
        const fs::path path = m_folder / "case.mv4";
        Store(path, c.bytes);
        const FormatFileText read = ReadFormatFile(path);
        EXPECT_TRUE(read.HasText()) << c.name << ": " << read.error.message();
        EXPECT_EQ(read.text, c.text) << c.name;
    }
}

TEST_F(FormatFile, EmptyFileDecodesToEmptyValuesWithSuppressSet) {
    const fs::path path = m_folder / "empty.mv4";
    Store(path, "");
    const FormatFileText read = ReadFormatFile(path);
    ASSERT_TRUE(read.HasText());
    EXPECT_EQ(read.text, "");

    FormatFields decoded = Defaults();
    DecodeFormat(read.text, decoded);
    FormatFields expected;
    expected.suppressLeadingZeros = 1;
    EXPECT_EQ(decoded, expected);
}

TEST_F(FormatFile, LongFileDecodesOnlyItsFirst255Characters) {
    // Units lb made so long that the cut falls inside it.
    const std::string head = kDefaultStored.substr(0, kDefaultStored.find("lb "));
    const fs::path path = m_folder / "long.mv4";
    Store(path, head + std::string(300, 'L') + ",kg ,t  ,ton,oz ,g  ,   \r\r\n");

    const FormatFileText read = ReadFormatFile(path);
    ASSERT_EQ(read.text.size(), 255u);
    FormatFields decoded;
    DecodeFormat(read.text, decoded);

    FormatFields expected = Defaults();
    expected.unitsLb = std::string(255 - head.size(), 'L');
    for (std::string FormatFields::*later :
         {&FormatFields::unitsKg, &FormatFields::unitsTon, &FormatFields::unitsT,
          &FormatFields::unitsOz, &FormatFields::unitsGm, &FormatFields::unitsNone})
        expected.*later = "";
    EXPECT_EQ(decoded, expected);
}

TEST_F(FormatFile, FinalLineEndOfAFileNotWrittenHereEndsUnitsNoneWithLf) {
    const std::string body = kDefaultStored.substr(0, kDefaultStored.size() - 3);
    const std::vector<ReadCase> cases = {
        {"CR CR LF as written here", body + "\r\r\n", "   "},
        {"single CR LF", body + "\r\n", "   \n"},
        {"LF alone", body + "\n", "   \n"},
        {"no line end", body, "   "},
        {"lone CR", body + "\r", "   "},
    };
    for (const ReadCase& c : cases) {
        const fs::path path = m_folder / "ending.mv4";
        Store(path, c.bytes);
        FormatFields decoded;
        DecodeFormat(ReadFormatFile(path).text, decoded);
        EXPECT_EQ(decoded.unitsNone, c.text) << c.name;
        EXPECT_EQ(decoded.unitsGm, "g  ") << c.name;
    }
}

TEST_F(FormatFile, SavingOverALongerFileLeavesNoOldTail) {
    const fs::path path = m_folder / "over.mv4";
    Store(path, std::string(500, 'X'));
    ASSERT_FALSE(WriteFormatFile(path, EncodeFormat(Defaults())));
    EXPECT_EQ(Load(path), kDefaultStored);
    EXPECT_EQ(Entries(m_folder), std::set<std::string>{"over.mv4"});
}

TEST_F(FormatFile, FailedOpenGivesNoTextAndTheReason) {
    Store(m_folder / "plain", "not a folder");
    fs::create_directory(m_folder / "sub");
    const struct {
        const char* name;
        fs::path path;
        std::errc reason;
    } cases[] = {
        {"empty path", fs::path(), std::errc::no_such_file_or_directory},
        {"missing file", m_folder / "missing.mv4", std::errc::no_such_file_or_directory},
        {"folder", m_folder / "sub", std::errc::is_a_directory},
        {"below a regular file", m_folder / "plain" / "a.mv4", kBelowAFile},
    };
    for (const auto& c : cases) {
        const FormatFileText read = ReadFormatFile(c.path);
        EXPECT_FALSE(read.HasText()) << c.name;
        EXPECT_EQ(read.error, c.reason) << c.name << ": " << read.error.message();
        EXPECT_EQ(read.text, "") << c.name;
    }
}

TEST_F(FormatFile, FailedSaveLeavesEverythingAsItWasAndGivesTheReason) {
    Store(m_folder / "plain", "not a folder");
    fs::create_directory(m_folder / "sub");
    Store(m_folder / "sub" / "inside.mv4", "kept");
    const struct {
        const char* name;
        fs::path path;
        std::errc reason;
    } cases[] = {
        {"empty path", fs::path(), std::errc::no_such_file_or_directory},
        {"missing folder", m_folder / "nowhere" / "a.mv4", std::errc::no_such_file_or_directory},
        {"folder is a regular file", m_folder / "plain" / "a.mv4", kBelowAFile},
        {"target is a folder", m_folder / "sub", std::errc::is_a_directory},
    };
    const std::set<std::string> before = Entries(m_folder);
    for (const auto& c : cases) {
        const std::error_code error = WriteFormatFile(c.path, EncodeFormat(Defaults()));
        EXPECT_EQ(error, c.reason) << c.name << ": " << error.message();
        EXPECT_EQ(Entries(m_folder), before) << c.name;
    }
    EXPECT_EQ(Load(m_folder / "plain"), "not a folder");
    EXPECT_EQ(Entries(m_folder / "sub"), std::set<std::string>{"inside.mv4"});
    EXPECT_EQ(Load(m_folder / "sub" / "inside.mv4"), "kept");
}

TEST_F(FormatFile, NameOutsideAnyOneCodePageIsSavedAndOpenedUnderThatName) {
    // Latin, Cyrillic and Chinese letters together: no ANSI code page holds them all.
    const std::string name = u8"Gr\u00f6\u00dfe-\u0412\u0435\u0441-\u91cd\u91cf.mv4";
    const fs::path path = m_folder / fs::u8path(name);

    ASSERT_FALSE(WriteFormatFile(path, EncodeFormat(Defaults())));

    EXPECT_EQ(Entries(m_folder), std::set<std::string>{name});
    EXPECT_EQ(Load(path), kDefaultStored);
    const FormatFileText read = ReadFormatFile(path);
    ASSERT_TRUE(read.HasText()) << read.error.message();
    EXPECT_EQ(read.text, EncodeFormat(Defaults()));
}
