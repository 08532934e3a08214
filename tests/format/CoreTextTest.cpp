// A counted text in English: the singular for 1, the plural for every other count, %n filled in
// wherever it stands and the parts after it; placeholders of the parts stay as they are.
#include "coretext/CoreText.h"

#include <gtest/gtest.h>

namespace {

TEST(CoreText, ACountedTextTakesEnglishsFormForItsCount) {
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
