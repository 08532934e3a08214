#include "reading/FormatView.h"
#include "format/DefaultFormat.h"

#include <gtest/gtest.h>

namespace {

FormatFields Defaults() {
    FormatFields format;
    format.SetFromRecord(kDefaultFormat);
    return format;
}

TEST(FormatView, NumbersAndPlacesAreTheTextsAsTheyStoodWhenBuilt) {
    FormatFields format = Defaults();
    format.weightIndex = "6";
    format.weightLength = "1x";
    format.motionIndex = "0012";
    const FormatView view(format);
    format.motionIndex = "9"; // the view keeps what it was built from

    EXPECT_EQ(view.Number(&FormatFields::motionIndex), 12);
    EXPECT_EQ(view.Fields().motionIndex, "0012");
    EXPECT_EQ(view.Number(&FormatFields::weightLength), std::nullopt);
    EXPECT_EQ(view.Number(RowOf(&FormatFields::motionIndex)), 12);
    for (std::size_t row = 0; row < kFieldCount; ++row)
        if (kFieldTable[row].IsFlag()) {
            EXPECT_EQ(view.Number(row), std::nullopt) << kFieldTable[row].label;
        }

    const GroupPlace& motion = view.Place(FieldGroup::Motion);
    EXPECT_EQ(motion.index, 12);
    EXPECT_TRUE(motion.Used());
    const GroupPlace& weight = view.Place(FieldGroup::Weight);
    EXPECT_EQ(weight.index, 6);
    EXPECT_FALSE(weight.Used());
    for (std::size_t i = 0; i < kReadingOrder.size(); ++i)
        EXPECT_EQ(view.Places()[i].group, kReadingOrder[i]);
}

TEST(FormatView, ACodeIsANumberFrom0To255) {
    const struct {
        const char* text;
        std::optional<int> code;
    } cases[] = {{"0", 0},
                 {"255", 255},
                 {"0065", 65},
                 {"256", std::nullopt},
                 {"", std::nullopt},
                 {"+1", std::nullopt},
                 {"99999999999999999999", std::nullopt}};
    for (const auto& c : cases) {
        FormatFields format = Defaults();
        format.modeGross = c.text;
        EXPECT_EQ(FormatView(format).Code(&FormatFields::modeGross), c.code) << c.text;
    }
}

} // namespace
