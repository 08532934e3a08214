#include "reading/ValueMeaning.h"
#include "format/DefaultFormat.h"
#include "reading/FormatGroups.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using F = FormatFields;

TEST(ValueMeaning, EveryRowHasAMeaningAndANameOnOneLine) {
    FormatFields format;
    format.SetFromRecord(kDefaultFormat);
    for (std::size_t row = 0; row < kFieldCount; ++row) {
        const std::string name = FieldName(row);
        EXPECT_EQ(name.find('\r'), std::string::npos);
        EXPECT_EQ(DescribeValue(format, row).English().rfind(name + ": ", 0), 0u) << name;
    }
    EXPECT_EQ(FieldName(RowOf(&F::totalLength)), "Total length");
    EXPECT_EQ(FieldName(RowOf(&F::unitsNone)), "Units None");
    std::vector<std::string> flags;
    for (std::size_t row = 0; row < kFieldCount; ++row)
        if (kFieldTable[row].IsFlag())
            flags.push_back(FieldName(row));
    EXPECT_EQ(flags, (std::vector<std::string>{"NoCase", "Suppress Leading Zeros"}));
}

// Other tools key what they print by these names.
TEST(ValueMeaning, EveryValueHasADistinctName) {
    std::set<std::string> names;
    for (std::size_t row = 0; row < kFieldCount; ++row)
        names.insert(FieldName(row));
    EXPECT_EQ(names.size(), kFieldCount);
}

TEST(ValueMeaning, DescribesTheCurrentValue) {
    const struct {
        std::string F::*member;
        const char* value;
        const char* description;
    } cases[] = {
        {&F::motionFlagOn, "77",
         "Motion Flag On: the code of the character that means in motion; 0 means any other "
         "character. 77 = 'M'"},
        {&F::motionFlagOff, "32",
         "Motion Flag Off: the code of the character that means stable; 0 means any other "
         "character. 32 = space"},
        {&F::overcapFlagOff, "0",
         "Overcap Flag Off: the code of the character that means within capacity; 0 means any "
         "other character. 0 = any other character"},
        {&F::polarityNegative, "45",
         "Polarity Negative: the code of the character that means a negative weight; 0 means any "
         "other character. 45 = '-'"},
        {&F::weightDp, "0",
         "Weight Dp: a number given to the display for the decimal point, written like a code; "
         "this program gives it no meaning and sends it as it stands. 0 = <NUL>"},
        {&F::weightSign, "69",
         "Weight Sign: a number given to the display for the sign, written like a code; this "
         "program gives it no meaning and sends it as it stands. 69 = 'E'"},
        {&F::startMarker, "10",
         "Start marker: the code of the character that opens the frame, at position 0. 10 = <LF>"},
        // A value that is not a code gets no character; its problem says why.
        {&F::modeGross, "G", "Mode Gross: the code of the character that means gross weight."},
        {&F::modeNet, "256", "Mode Net: the code of the character that means net weight."},
        {&F::motionIndex, "4",
         "Motion Index: the position of the motion character, counted from 0 at the start marker."},
        {&F::unitsNone, "   ",
         "Units None: the text that stands for no unit in the frame. \"\xB7\xB7\xB7\", 3 "
         "characters"},
        {&F::unitsT, "t",
         "Units t: the text that stands for t in the frame (SMA frames write the metric tonne as "
         "\"t\" and two blanks, which the defaults give to Units ton). \"t\", 1 character"},
        {&F::unitsTon, "t  ",
         "Units ton: the text that stands for ton in the frame (SMA frames write the metric tonne "
         "as \"t\" and two blanks). \"t\xB7\xB7\", 3 characters"},
        {&F::unitsOz, "",
         "Units oz: the text that stands for oz in the frame. Empty: never matched"},
    };
    for (const auto& c : cases) {
        FormatFields format;
        format.*c.member = c.value;
        EXPECT_EQ(DescribeValue(format, RowOf(c.member)).English(), c.description);
    }
}

TEST(ValueMeaning, ReadingWordsOfTheCodesAndUnitTexts) {
    std::string words;
    for (const FieldGroup group : kReadingOrder)
        for (const std::size_t row : RowsOf(group).values)
            words += std::string(MeaningOf(row).reads) + " ";
    EXPECT_EQ(words, "on off negative positive on off on off gross net tare lb kg ton t oz gm "
                     "None ");
}

} // namespace
