#include "ui/mainwindow/MainWindowLayout.h"
#include "support/FieldControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

namespace {

using K = DialogItemKind;

const LayoutItem* Find(K kind, int control) {
    for (const LayoutItem& item : kMainWindowLayout) {
        if (item.kind == kind && item.Control() == control)
            return &item;
    }
    return nullptr;
}

TEST(MainWindowLayout, HoldsEveryControlOfTheWindowOnce) {
    std::map<K, int> counts;
    for (const LayoutItem& item : kMainWindowLayout)
        ++counts[item.kind];
    EXPECT_EQ(counts[K::GroupBox], 7);
    EXPECT_EQ(counts[K::Label], 37);
    EXPECT_EQ(counts[K::Edit], 37);
    EXPECT_EQ(counts[K::CheckBox], 2);
    EXPECT_EQ(counts[K::PushButton], 2);

    // Each field row has its box of the right kind and, for a text, its label.
    for (const FieldRow& row : kFieldTable) {
        SCOPED_TRACE(row.control);
        const K boxKind = row.IsFlag() ? K::CheckBox : K::Edit;
        int boxes = 0;
        for (const LayoutItem& item : kMainWindowLayout)
            boxes += item.kind == boxKind && item.Control() == row.control;
        EXPECT_EQ(boxes, 1);
        if (!row.IsFlag()) {
            EXPECT_NE(Find(K::Label, row.control), nullptr);
        }
    }
    for (const LayoutItem& item : kMainWindowLayout) {
        if (item.kind == K::Label || item.kind == K::Edit || item.kind == K::CheckBox) {
            EXPECT_NE(item.Field(), nullptr) << item.Control();
        }
    }
}

TEST(MainWindowLayout, GroupsStandSideBySideInFieldOrder) {
    const std::vector<std::pair<FieldGroup, int>> expected = {
        {FieldGroup::Motion, 7},       {FieldGroup::Polarity, 54}, {FieldGroup::Overcap, 100},
        {FieldGroup::CenterZero, 146}, {FieldGroup::Weight, 192},  {FieldGroup::Mode, 238},
        {FieldGroup::Units, 284}};
    std::vector<std::pair<FieldGroup, int>> groups;
    for (const LayoutItem& item : kMainWindowLayout) {
        if (item.kind == K::GroupBox) {
            groups.emplace_back(item.group, item.x);
            EXPECT_EQ(item.y, 7);
        }
    }
    EXPECT_EQ(groups, expected);
}

// The window exchanges its values in the order a reader goes through its boxes: the groups from
// left to right, each from top to bottom, then the boxes below the groups from left to right.
TEST(MainWindowLayout, TheDataExchangeGoesThroughTheBoxesInReadingOrder) {
    std::vector<const LayoutItem*> groups;
    std::vector<const LayoutItem*> boxes;
    for (const LayoutItem& item : kMainWindowLayout) {
        if (item.kind == K::GroupBox)
            groups.push_back(&item);
        else if (item.kind == K::Edit || item.kind == K::CheckBox)
            boxes.push_back(&item);
    }
    std::sort(groups.begin(), groups.end(),
              [](const LayoutItem* a, const LayoutItem* b) { return a->x < b->x; });
    auto place = [&](const LayoutItem* box) {
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const LayoutItem& group = *groups[g];
            if (box->x >= group.x && box->x < group.x + group.width && box->y >= group.y &&
                box->y < group.y + group.height)
                return std::make_tuple(g, box->y, box->x);
        }
        return std::make_tuple(groups.size(), 0, box->x);
    };
    std::stable_sort(boxes.begin(), boxes.end(),
                     [&](const LayoutItem* a, const LayoutItem* b) { return place(a) < place(b); });
    std::vector<int> inReadingOrder;
    for (const LayoutItem* box : boxes)
        inReadingOrder.push_back(box->Control());
    std::vector<int> exchanged;
    for (const FieldRow& row : kFieldTable)
        exchanged.push_back(row.control);
    EXPECT_EQ(exchanged, inReadingOrder);
}

TEST(MainWindowLayout, ThreePositionsLeaveTheGrid) {
    // Weight Index box one unit lower, Weight Sign label one unit lower, Mode Tare one unit left.
    EXPECT_EQ(Find(K::Edit, FieldControl(&FormatFields::weightIndex))->y, 29);
    EXPECT_EQ(Find(K::Edit, FieldControl(&FormatFields::motionIndex))->y, 28);
    EXPECT_EQ(Find(K::Label, FieldControl(&FormatFields::weightSign))->y, 109);
    EXPECT_EQ(Find(K::Label, FieldControl(&FormatFields::motionFlagOff))->y, 108);
    EXPECT_EQ(Find(K::Label, FieldControl(&FormatFields::modeTare))->x, 245);
    EXPECT_EQ(Find(K::Edit, FieldControl(&FormatFields::modeTare))->x, 245);
    EXPECT_EQ(Find(K::Edit, FieldControl(&FormatFields::modeNet))->x, 246);
}

TEST(MainWindowLayout, ControlsBelowTheGroups) {
    const LayoutItem* quit = Find(K::PushButton, kQuitButton);
    ASSERT_NE(quit, nullptr);
    EXPECT_STREQ(quit->caption, "&Quit");
    EXPECT_TRUE(quit->isDefault);
    const LayoutItem* send = Find(K::PushButton, kSendButton);
    ASSERT_NE(send, nullptr);
    EXPECT_STREQ(send->caption, "&Send");
    EXPECT_FALSE(send->isDefault);
    const LayoutItem* suppress =
        Find(K::CheckBox, FieldControl(&FormatFields::suppressLeadingZeros));
    EXPECT_EQ((std::vector<int>{suppress->x, suppress->y, suppress->width, suppress->height}),
              (std::vector<int>{159, 148, 67, 17}));
    const LayoutItem* noCase = Find(K::CheckBox, FieldControl(&FormatFields::noCase));
    EXPECT_EQ((std::vector<int>{noCase->x, noCase->y, noCase->width, noCase->height}),
              (std::vector<int>{242, 168, 38, 10}));
}

TEST(MainWindowLayout, EveryControlLiesInsideTheWindow) {
    for (const LayoutItem& item : kMainWindowLayout) {
        SCOPED_TRACE(item.Control());
        EXPECT_GE(item.x, 0);
        EXPECT_GE(item.y, 0);
        EXPECT_LE(item.x + item.width, kMainWindowWidth);
        EXPECT_LE(item.y + item.height, kMainWindowHeight);
    }
}

} // namespace
