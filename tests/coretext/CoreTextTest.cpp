#include "coretext/CoreText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct FillCase {
    const char* pattern;
    std::vector<std::string> parts;
    const char* filled;
};

// A part's own placeholders are never filled again, and what is no placeholder stays.
TEST(CoreTextTest, FillsEachPlaceholderOnceInOnePass) {
    const FillCase cases[] = {
        {"%1 of %2", {"3", "7"}, "3 of 7"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"%1 and %1", {"x"}, "x and x"},
        {"%1 is %2", {"%2", "%1"}, "%2 is %1"},
        {"%1%2%3", {"%", "%%", "%3"}, "%%%%3"},
        {"100% of %1", {"it"}, "100% of it"},
        {"%1 and %3", {"a"}, "a and %3"},
        {"%0 %", {"a"}, "%0 %"},
        {"%9", {"1", "2", "3", "4", "5", "6", "7", "8", "nine"}, "nine"},
        {"", {"a"}, ""},
    };
    for (const FillCase& c : cases)
        EXPECT_EQ(FillPlaceholders(c.pattern, c.parts), c.filled) << c.pattern;
}

TEST(CoreTextTest, EnglishFillsNestedPartsAndKeepsLiteralsAsTheyStand) {
    const CoreText inner(PELORIN_TEXT("Test", "value %1."), {Literal("%1")});
    const CoreText text(PELORIN_TEXT("Test", "%1 holds %2"),
                        {Literal("Index\xE9"), inner.Finished(CoreText::Finish::WithoutFinalStop)});
    EXPECT_EQ(text.English(), "Index\xE9 holds value %1");
    EXPECT_TRUE(text.Translatable());
    EXPECT_FALSE(text.IsLiteral());
    EXPECT_TRUE(CoreText().empty());
    EXPECT_FALSE(Literal("0").empty());
}

TEST(CoreTextTest, AJoinedTextIsNotTranslatedButItsPartsAre) {
    const CoreText joined = CoreText::Joined(
        "%1 %2", {CoreText(PELORIN_TEXT("Test", "Cannot open it.")), Literal("Again.")});
    EXPECT_FALSE(joined.Translatable());
    EXPECT_TRUE(joined.Parts().front().Translatable());
    EXPECT_EQ(joined.English(), "Cannot open it. Again.");
}

TEST(CoreTextTest, EachFinishChangesOnlyWhatItNames) {
    struct Case {
        const char* text;
        CoreText::Finish finish;
        const char* finished;
    };
    const Case cases[] = {
        {"Tare\rCode.", CoreText::Finish::AsIs, "Tare\rCode."},
        {"Tare\rCode\r", CoreText::Finish::OneLine, "Tare Code "},
        {"The port is busy.", CoreText::Finish::WithoutFinalStop, "The port is busy"},
        {"no stop", CoreText::Finish::WithoutFinalStop, "no stop"},
        {"", CoreText::Finish::WithoutFinalStop, ""},
        {".", CoreText::Finish::WithoutFinalStop, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FinishText(c.text, c.finish), c.finished) << c.text;
        EXPECT_EQ(Literal(c.text).Finished(c.finish).English(), c.finished) << c.text;
    }
}

// A counted text in English: the singular for 1, the plural for every other count, %n filled in
// wherever it stands before the parts are; placeholders of the parts stay as they are.
TEST(CoreTextTest, ACountedTextTakesEnglishsFormForItsCount) {
    const TextSource source = PELORIN_COUNTED("C", "%n frames of %1, %n in all", "%n frame of %1");
    const struct {
        int count;
        const char* english;
    } cases[] = {{0, "0 frames of 20, 0 in all"},
                 {1, "1 frame of 20"},
                 {2, "2 frames of 20, 2 in all"},
                 {1000000, "1000000 frames of 20, 1000000 in all"}};
    for (const auto& c : cases)
        EXPECT_EQ(CoreText::Counted(source, c.count, {Literal("20")}).English(), c.english)
            << c.count;
    EXPECT_EQ(CoreText::Counted(source, 1, {Literal("%n %1")}).English(), "1 frame of %n %1");
    EXPECT_TRUE(CoreText::Counted(source, 3).IsCounted());
    EXPECT_FALSE(CoreText(PELORIN_TEXT("C", "%1 frames"), {Literal("3")}).IsCounted());
}

} // namespace
