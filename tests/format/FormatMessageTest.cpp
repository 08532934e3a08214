#include "format/FormatMessage.h"
#include "format/DefaultFormat.h"
#include "format/FieldTable.h"

#include "DefaultMessage.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using F = FormatFields;

// The text values in the order a message carries them (positions 1-3 and 5-38), written out
// here independently of the encoder.
const std::vector<std::string F::*> kMessageOrder = {
    &F::startMarker,     &F::stopMarker,       &F::totalLength,      &F::polarityIndex,
    &F::polarityLength,  &F::polarityNegative, &F::polarityPositive, &F::modeIndex,
    &F::modeLength,      &F::modeGross,        &F::modeNet,          &F::modeTare,
    &F::motionIndex,     &F::motionLength,     &F::motionFlagOn,     &F::motionFlagOff,
    &F::overcapIndex,    &F::overcapLength,    &F::overcapFlagOn,    &F::overcapFlagOff,
    &F::centerZeroIndex, &F::centerZeroLength, &F::centerZeroFlagOn, &F::centerZeroFlagOff,
    &F::weightIndex,     &F::weightLength,     &F::weightDp,         &F::weightSign,
    &F::unitsIndex,      &F::unitsLength,      &F::unitsLb,          &F::unitsKg,
    &F::unitsTon,        &F::unitsT,           &F::unitsOz,          &F::unitsGm,
    &F::unitsNone};

FormatFields Defaults() {
    FormatFields f;
    f.SetFromRecord(kDefaultFormat);
    return f;
}

// A format from its 37 texts in message order (missing ones empty) and its two flags.
FormatFields Values(std::vector<std::string> texts, std::int32_t suppress, std::int32_t noCase) {
    FormatFields f;
    texts.resize(kMessageOrder.size());
    for (std::size_t i = 0; i < kMessageOrder.size(); ++i)
        f.*kMessageOrder[i] = texts[i];
    f.suppressLeadingZeros = suppress;
    f.noCase = noCase;
    return f;
}

std::string Describe(const FormatFields& f) {
    std::string out;
    for (auto member : kMessageOrder)
        out += "[" + f.*member + "]";
    return out + " slz=" + std::to_string(f.suppressLeadingZeros) +
           " nocase=" + std::to_string(f.noCase);
}

// The default text with its values from position `from` (1-based) replaced by `tail`.
std::string DefaultWithTail(int from, const std::string& tail) {
    std::size_t at = 0;
    for (int i = 1; i < from; ++i)
        at = kDefaultText.find(',', at) + 1;
    return kDefaultText.substr(0, at) + tail;
}

} // namespace

TEST(EncodeFormat, DefaultFormatGivesItsHundredAndSevenCharacters) {
    const FormatMessage text = EncodeFormat(Defaults());
    EXPECT_EQ(text, kDefaultText);
    EXPECT_EQ(text.size(), 107u);
    EXPECT_EQ(text.find("\r\n"), 105u);
}

struct EncodeCase {
    const char* name;
    std::function<void(FormatFields&)> edit; // applied to an empty format
    std::string text;
};

TEST(EncodeFormat, Vectors) {
    const std::string commas34(34, ',');
    const std::vector<EncodeCase> cases = {
        {"every value empty", [](F&) {}, ",,,0" + commas34 + "\r\n"},
        {"suppress set", [](F& f) { f.suppressLeadingZeros = 1; }, ",,,1" + commas34 + "\r\n"},
        {"suppress other than 1 writes 0", [](F& f) { f.suppressLeadingZeros = 2; },
         ",,,0" + commas34 + "\r\n"},
        {"values verbatim, over-long and with blanks",
         [](F& f) {
             f.startMarker = " 007";
             f.unitsNone = "a much longer unit text";
         },
         " 007,,,0" + commas34 + "a much longer unit text\r\n"},
        {"comma and CR inside values are not protected",
         [](F& f) {
             f.startMarker = "1,0";
             f.stopMarker = "a\rb";
         },
         "1,0,a\rb,,0" + commas34 + "\r\n"},
    };
    for (const EncodeCase& c : cases) {
        FormatFields f;
        c.edit(f);
        const FormatFields before = f;
        EXPECT_EQ(EncodeFormat(f), c.text) << c.name;
        EXPECT_EQ(f, before) << c.name;
    }
    EXPECT_EQ(EncodeFormat(FormatFields{}).size(), 40u);
}

struct FoldCase {
    std::string modeLength;
    std::int32_t noCase;
    std::string written;       // position 10 of the message
    std::string decodedLength; // Mode Length after decoding that message
    std::int32_t decodedNoCase;
};

TEST(NoCaseFold, EncodesAndDecodesPositionTen) {
    const std::vector<FoldCase> cases = {
        {"1", 1, "129", "1", 1},
        {"", 1, "128", "0", 1},
        {"abc", 1, "128", "0", 1},
        {"300", 1, "172", "44", 1},
        {"-1", 1, "255", "127", 1},
        {" +5x", 1, "133", "5", 1},
        {"0", 1, "128", "0", 1},
        {"200", 0, "200", "72", 1},
        {"127", 0, "127", "127", 0},
        {"007", 0, "007", "007", 0},
        {"-5", 0, "-5", "-5", 0},
        {"abc", 0, "abc", "abc", 0},
        {"0200", 0, "0200", "72", 1},
        // Beyond the 32-bit range the leading integer saturates.
        {"99999999999", 1, "255", "127", 1},
        {"-99999999999", 1, "128", "0", 1},
        {"99999999999", 0, "99999999999", "127", 1},
        {"-99999999999", 0, "-99999999999", "-99999999999", 0},
    };
    for (const FoldCase& c : cases) {
        FormatFields f = Defaults();
        f.modeLength = c.modeLength;
        f.noCase = c.noCase;
        const FormatMessage text = EncodeFormat(f);
        EXPECT_EQ(text,
                  DefaultWithTail(10, c.written + kDefaultText.substr(kDefaultText.find(",71,"))))
            << c.modeLength;
        EXPECT_EQ(f.modeLength, c.modeLength) << "the fold changes only the text";

        FormatFields decoded;
        DecodeFormat(text, decoded);
        EXPECT_EQ(decoded.modeLength, c.decodedLength) << c.modeLength;
        EXPECT_EQ(decoded.noCase, c.decodedNoCase) << c.modeLength;
    }
}

TEST(LeadingInteger, ReadsLikeAtoiAndSaturates) {
    const std::vector<std::pair<std::string, std::int32_t>> cases = {
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"+", 0},
        {"12", 12},
        {"  \t\r\n\v\f12x", 12},
        {"+7", 7},
        {"-7", -7},
        {"- 7", 0},
        {"00012", 12},
        {"1 2", 1},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-2147483649", INT_MIN},
        {std::string(400, '9'), INT_MAX},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(LeadingInteger(text), value) << "[" << text << "]";
}

struct DecodeCase {
    const char* name;
    std::string text;
    FormatFields expected;
};

TEST(DecodeFormat, Vectors) {
    FormatFields defaults = Defaults();
    auto withNone = [&](const std::string& none) {
        FormatFields f = defaults;
        f.unitsNone = none;
        return f;
    };
    const std::vector<DecodeCase> cases = {
        {"default text", kDefaultText, defaults},
        {"empty text", "", Values({}, 1, 0)},
        {"runs out before position 4", "10,13", Values({"10", "13"}, 1, 0)},
        {"last token on position 4 keeps its rest and line end", "1,2,3,0X\r\n",
         Values({"1", "2", "3", "\r\n"}, 0, 0)},
        {"fewer values: the last one takes the line end", "a,b,c,1,p,q\r\n",
         Values({"a", "b", "c", "p", "q\r\n"}, 1, 0)},
        {"more values: Units None takes them up to CR", DefaultWithTail(38, "   ,x,y\r\nz"),
         withNone("   ,x,y")},
        {"no CR: Units None takes the rest, LF included", DefaultWithTail(38, "   \n"),
         withNone("   \n")},
        {"CR inside Units None ends it", DefaultWithTail(38, "a\rb\r\n"), withNone("a")},
        {"CR inside another value stays", "1\r2" + kDefaultText.substr(2),
         [&] {
             FormatFields f = defaults;
             f.startMarker = "1\r2";
             return f;
         }()},
        {"comma inside a value shifts every later one",
         "10,13,20,0,0,0,0,0,3,129,7,1,78,84,4,1,77,32,1,1,79,0,1,1,90,0,6,10,69,69,16,3,"
         "lb ,kg ,t  ,ton,oz ,g  ,   \r\n",
         Values({"10", "13",  "20",  "0",   "0",   "0",   "0",      "3",  "1",  "7",
                 "1",  "78",  "84",  "4",   "1",   "77",  "32",     "1",  "1",  "79",
                 "0",  "1",   "1",   "90",  "0",   "6",   "10",     "69", "69", "16",
                 "3",  "lb ", "kg ", "t  ", "ton", "oz ", "g  ,   "},
                0, 1)},
        {"position 4 token '00': the rest of it is Polarity Index", DefaultWithTail(4, "00,x\r\n"),
         Values({"10", "13", "20", "", "x\r\n"}, 0, 0)},
        {"position 4 token '123': the flag follows its first character",
         DefaultWithTail(4, "123,x\r\n"), Values({"10", "13", "20", "3", "x\r\n"}, 1, 0)},
        {"empty position 4 token: Polarity Index loses a character",
         DefaultWithTail(4, ",45,6\r\n"), Values({"10", "13", "20", "5", "6\r\n"}, 1, 0)},
        {"position 4 'x' sets the flag", DefaultWithTail(4, "x,\r\n"),
         Values({"10", "13", "20", "\r\n"}, 1, 0)},
    };
    for (const DecodeCase& c : cases) {
        FormatFields f = Values({"stale"}, 5, 5); // nothing of the previous content survives
        DecodeFormat(c.text, f);
        EXPECT_EQ(f, c.expected) << c.name << "\n got      " << Describe(f) << "\n expected "
                                 << Describe(c.expected);
    }
}

TEST(FormatMessage, ValuesLongerThanTheirLimitsAreWrittenAndDecodedWhole) {
    FormatFields f = Defaults();
    f.motionIndex = "12345";
    f.modeLength = "0000001";
    f.noCase = 0;
    f.unitsLb = "twelve chars";
    f.unitsNone = "a comma, and more";
    const FormatMessage text = EncodeFormat(f);
    EXPECT_NE(text.find(",12345,"), std::string::npos);
    EXPECT_NE(text.find(",0000001,"), std::string::npos);
    EXPECT_NE(text.find(",twelve chars,"), std::string::npos);
    FormatFields decoded;
    DecodeFormat(text, decoded);
    EXPECT_EQ(decoded, f) << Describe(decoded);
}

TEST(DecodeFormat, FlagFollowsTheFirstCharacterOfPositionFour) {
    const std::vector<std::pair<std::string, std::int32_t>> cases = {
        {"0", 0}, {"1", 1}, {"", 1}, {"00", 0}, {"01", 0}, {"x", 1}, {" 0", 1}, {"9", 1}};
    for (const auto& [token, flag] : cases) {
        FormatFields f;
        DecodeFormat(DefaultWithTail(4, token + ",rest\r\n"), f);
        EXPECT_EQ(f.suppressLeadingZeros, flag) << "[" << token << "]";
    }
}

TEST(FormatMessage, RandomFormatsThatMeetTheRoundTripConditionComeBackEqual) {
    std::mt19937 random(20261224);
    auto text = [&](std::size_t maxLength, bool allowComma, bool allowCr) {
        std::string s(std::uniform_int_distribution<std::size_t>(0, maxLength)(random), ' ');
        for (char& c : s) {
            do {
                c = static_cast<char>(std::uniform_int_distribution<int>(1, 255)(random));
            } while ((!allowComma && c == ',') || (!allowCr && c == '\r'));
        }
        return s;
    };
    for (int round = 0; round < 2000; ++round) {
        FormatFields f;
        for (const FieldRow& row : kFieldTable) {
            if (row.IsFlag())
                continue;
            const bool last = row.text == &FormatFields::unitsNone;
            f.*row.text = text(2 * static_cast<std::size_t>(row.maxChars), last, !last);
        }
        f.suppressLeadingZeros = std::uniform_int_distribution<int>(0, 1)(random);
        f.noCase = std::uniform_int_distribution<int>(0, 1)(random);
        if (f.noCase)
            f.modeLength = std::to_string(std::uniform_int_distribution<int>(0, 127)(random));
        else if (LeadingInteger(f.modeLength) >= 128)
            f.modeLength = "-" + f.modeLength;

        FormatFields decoded;
        DecodeFormat(EncodeFormat(f), decoded);
        ASSERT_EQ(decoded, f) << "round " << round << "\n" << Describe(f);
    }
}

TEST(DecodeFormat, AnyBytesOfAnyLengthDecodeWithoutFailing) {
    std::mt19937 random(7);
    std::string noise(1 << 20, '\0');
    for (char& c : noise)
        c = static_cast<char>(random());
    FormatFields f;
    DecodeFormat(noise, f);
    // 3 tokens, the two-character flag step and 33 more tokens take 38 commas; the rest is the
    // last value.
    DecodeFormat(std::string(1 << 16, ','), f);
    EXPECT_EQ(f.unitsNone.size(), (1u << 16) - 38);
    EXPECT_EQ(f.unitsNone.find_first_not_of(','), std::string::npos);
}
