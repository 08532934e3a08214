#include "format/DefaultFormat.h"
#include "format/FieldTable.h"
#include "format/FormatMessage.h"

#include "DefaultMessage.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <type_traits>

TEST(DefaultFormat, FillingGivesTheDefaultMessage) {
    FormatFields f;
    f.SetFromRecord(kDefaultFormat);
    FormatFields decoded;
    DecodeFormat(kDefaultText, decoded);
    EXPECT_EQ(f, decoded);
    EXPECT_EQ(EncodeFormat(f), kDefaultText);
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
