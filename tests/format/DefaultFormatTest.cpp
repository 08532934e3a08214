#include "format/DefaultFormat.h"
#include "format/FieldTable.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <type_traits>

TEST(DefaultFormat, FillingGivesTheDefaultOfEveryRow) {
    // The default of each row in table order, flags as their value; units keep their blanks.
    const std::array<std::string, 39> expected = {
        "4",  "1",  "77",  "32",                                     // Motion
        "0",  "0",  "0",   "0",                                      // Polarity
        "1",  "1",  "79",  "0",                                      // Overcap
        "1",  "1",  "90",  "0",                                      // CenterZero
        "6",  "10", "69",  "69",                                     // Weight
        "3",  "1",  "71",  "78",  "84",  "1",                        // Mode, NoCase on
        "16", "3",  "lb ", "kg ", "t  ", "ton", "oz ", "g  ", "   ", // Units
        "20", "10", "13",  "0", // Total length, Start and Stop marker, Suppress Leading Zeros
    };
    ASSERT_EQ(kFieldTable.size(), expected.size());
    FormatFields f;
    f.SetFromRecord(kDefaultFormat);
    for (std::size_t i = 0; i < kFieldTable.size(); ++i) {
        const FieldRow& row = kFieldTable[i];
        const std::string value = row.IsFlag() ? std::to_string(f.*row.flag) : f.*row.text;
        EXPECT_EQ(value, expected[i]) << GroupCaption(row.group) << " " << row.label;
    }
    EXPECT_EQ(f.modeLength, "1");
    EXPECT_EQ(f.noCase, 1);
    EXPECT_EQ(f.suppressLeadingZeros, 0);
    EXPECT_EQ(f.unitsNone, "   ");
}

TEST(DefaultFormat, RecordKeepsItsWidthsAndSignedness) {
    static_assert(std::is_same_v<decltype(DefaultFormat::startMarker), std::int8_t>);
    static_assert(std::is_same_v<decltype(DefaultFormat::weightSign), std::int8_t>);
    static_assert(std::is_same_v<decltype(DefaultFormat::suppressLeadingZeros), std::int32_t>);
    static_assert(std::is_same_v<decltype(DefaultFormat::modeLengthNoCase), std::uint8_t>);
    static_assert(std::is_same_v<decltype(DefaultFormat::unitsNone), const char*>);
    EXPECT_EQ(kDefaultFormat.modeLengthNoCase, 0x81); // length 1, NoCase on
    EXPECT_STREQ(kDefaultFormat.unitsTon, "t  ");
}

TEST(DefaultFormat, FillingReplacesEveryPreviousValue) {
    FormatFields f;
    for (const FieldRow& row : kFieldTable) {
        if (row.IsFlag())
            f.*row.flag = 7;
        else
            f.*row.text = "stale";
    }
    f.SetFromRecord(kDefaultFormat);
    FormatFields fresh;
    fresh.SetFromRecord(kDefaultFormat);
    EXPECT_EQ(f, fresh);
}

TEST(DefaultFormat, SignedBytesAboveSeventyFHexFillNegativeNumbers) {
    DefaultFormat record = kDefaultFormat;
    record.startMarker = static_cast<std::int8_t>(0xC8);
    record.weightDp = static_cast<std::int8_t>(0x80);
    record.unitsIndex = static_cast<std::int8_t>(0xFF);
    record.totalLength = 0;
    record.modeLengthNoCase = 0xFF; // length 127, NoCase on: never negative
    record.suppressLeadingZeros = -5;
    FormatFields f;
    f.SetFromRecord(record);
    EXPECT_EQ(f.startMarker, "-56");
    EXPECT_EQ(f.weightDp, "-128");
    EXPECT_EQ(f.unitsIndex, "-1");
    EXPECT_EQ(f.totalLength, "0");
    EXPECT_EQ(f.modeLength, "127");
    EXPECT_EQ(f.noCase, 1);
    EXPECT_EQ(f.suppressLeadingZeros, -5);

    record.modeLengthNoCase = 0x05;
    f.SetFromRecord(record);
    EXPECT_EQ(f.modeLength, "5");
    EXPECT_EQ(f.noCase, 0);
}
