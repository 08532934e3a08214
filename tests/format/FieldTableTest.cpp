#include "format/FieldTable.h"
#include "format/DefaultFormat.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

TEST(FieldTable, DigitsOnlyBoxesAreExactlyTheIndexAndLengthBoxesOfTheGroups) {
    int digits = 0;
    for (const FieldRow& row : kFieldTable) {
        const std::string label = row.label;
        const bool indexOrLength =
            row.group != FieldGroup::None && (label == "Index" || label == "Length");
        EXPECT_EQ(row.entry == FieldEntry::Digits, indexOrLength) << row.control;
        digits += row.entry == FieldEntry::Digits;
    }
    EXPECT_EQ(digits, 14);
}

TEST(FieldTable, RowsDescribeEveryMemberOnceWithDistinctControls) {
    std::set<int> controls;
    std::set<const void*> members;
    FormatFields f;
    int texts = 0;
    for (const FieldRow& row : kFieldTable) {
        controls.insert(row.control);
        if (row.IsFlag()) {
            EXPECT_EQ(row.text, nullptr);
            EXPECT_EQ(row.maxChars, 0);
            members.insert(&(f.*row.flag));
        } else {
            ++texts;
            EXPECT_EQ(row.flag, nullptr);
            EXPECT_GT(row.maxChars, 0);
            members.insert(&(f.*row.text));
        }
    }
    EXPECT_EQ(texts, 37);
    EXPECT_EQ(controls.size(), kFieldCount);
    EXPECT_EQ(members.size(), kFieldCount);
}

TEST(FieldTable, LimitsThatDifferFromTheirNeighbours) {
    auto byControl = [](int control) -> const FieldRow& {
        for (const FieldRow& row : kFieldTable)
            if (row.control == control)
                return row;
        throw std::out_of_range("control");
    };
    EXPECT_EQ(byControl(1055).maxChars, 2);            // Weight Length
    EXPECT_EQ(byControl(1030).maxChars, 6);            // Mode Length
    EXPECT_EQ(byControl(1026).maxChars, 1);            // Motion Length
    EXPECT_EQ(byControl(1006).entry, FieldEntry::Any); // Total length takes letters
    FormatFields defaults;
    defaults.SetFromRecord(kDefaultFormat);
    EXPECT_EQ(defaults.*byControl(1050).text, "t  "); // "ton" box
    EXPECT_EQ(defaults.*byControl(1051).text, "ton"); // "t" box
}

TEST(FormatFields, NewOneHasEveryTextEmptyAndBothFlagsClear) {
    const FormatFields f;
    for (const FieldRow& row : kFieldTable) {
        if (row.IsFlag())
            EXPECT_EQ(f.*row.flag, 0) << row.label;
        else
            EXPECT_TRUE((f.*row.text).empty()) << row.label;
    }
}
