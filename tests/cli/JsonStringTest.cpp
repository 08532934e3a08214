#include "cli/JsonString.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(JsonString, EscapesWhatJsonNeedsAndWritesLatin1AsUtf8) {
    const struct {
        std::string latin1;
        std::string json;
    } cases[] = {
        {"", "\"\""},
        {"lb ", "\"lb \""},
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        {std::string("\x00\x01\n\r\x1f\x7f", 6), "\"\\u0000\\u0001\\u000A\\u000D\\u001F\\u007F\""},
        {"\x80\xA0\xE9\xFF", "\"\xC2\x80\xC2\xA0\xC3\xA9\xC3\xBF\""},
        {"/~ ", "\"/~ \""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JsonString(c.latin1), c.json) << c.json;
}

} // namespace
