#include "ui/dialog/SystemReason.h"

#include <gtest/gtest.h>

TEST(SystemReason, KeepsTheWordsWithoutTheFinalStopAndLineEnd) {
    const struct {
        const char* words;
        const char* reason;
    } cases[] = {
        {"No such file or directory", "No such file or directory"},
        {"The system cannot find the path specified.\r\n",
         "The system cannot find the path specified"},
        {"Path not found.", "Path not found"},
        {"e.g. this", "e.g. this"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SystemReason(QString::fromLatin1(c.words)), QString::fromLatin1(c.reason))
            << c.words;
}
