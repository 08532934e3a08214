#include "FormatReport.h"

#include "format/DefaultFormat.h"
#include "format/FormatFields.h"
#include "format/FormatMessage.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(FormatReportTest, ShowsEveryValueWithItsGroupAndLabel) {
    FormatFields fields;
    fields.SetFromRecord(kDefaultFormat);
    fields.noCase = 1;
    const std::vector<std::string> lines = Lines(FormatReport(EncodeFormat(fields)));
    ASSERT_EQ(lines.size(), 39u);
    EXPECT_EQ(lines.front(), "  Motion Index            \"4\"");
    EXPECT_EQ(lines[25], "  Mode NoCase             1");
    EXPECT_EQ(lines[34], "  Units None              \"   \"");
    EXPECT_EQ(lines[35], "  Total length            \"20\"");
    EXPECT_EQ(lines.back(), "  Suppress Leading Zeros  0");
}

// A message cut short leaves its line end inside the last value it has; the report shows it.
TEST(FormatReportTest, ShortMessageShowsMissingValuesEmptyAndTheLineEndItKept) {
    const std::vector<std::string> lines = Lines(FormatReport("10,13\r\n"));
    ASSERT_EQ(lines.size(), 39u);
    EXPECT_EQ(lines[36], "  Start marker            \"10\"");
    EXPECT_EQ(lines[37], "  Stop marker             \"13\\x0D\\x0A\"");
    EXPECT_EQ(lines[0], "  Motion Index            \"\"");
}

TEST(FormatReportTest, VisibleTextEscapesWhatCannotBeSeen) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "\"\""},
        {"lb ", "\"lb \""},
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        {std::string("\x00\r\t", 3), "\"\\x00\\x0D\\x09\""},
        {"\x7f\xe9", "\"\\x7F\\xE9\""},
    };
    for (const auto& [value, shown] : cases)
        EXPECT_EQ(VisibleText(value), shown);
}

} // namespace
