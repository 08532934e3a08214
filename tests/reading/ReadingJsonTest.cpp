#include "reading/ReadingJson.h"
#include "format/DefaultFormat.h"
#include "format/JsonString.h"
#include "reading/FormatGroups.h"
#include "reading/FormatReading.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

FormatFields Defaults() {
    FormatFields format;
    format.SetFromRecord(kDefaultFormat);
    return format;
}

TEST(JsonString, EscapesQuotesBackslashesAndControlsAndWritesLatin1AsUtf8) {
    EXPECT_EQ(JsonString("a\"b\\c/"), R"("a\"b\\c/")");
    EXPECT_EQ(JsonString("\n\r\x01\x7f"), R"("\u000a\u000d\u0001\u007f")");
    EXPECT_EQ(JsonString("\0"s), R"("\u0000")");
    EXPECT_EQ(JsonString("\xe9\x80\xff"), "\"\xc3\xa9\xc2\x80\xc3\xbf\"");
    EXPECT_EQ(JsonString(""), "\"\"");
}

TEST(ReadingJson, WithoutAFrameEveryTextAndReadingIsNull) {
    FormatFields format = Defaults();
    format.motionIndex = "x";
    EXPECT_EQ(
        ReadingJson(ReadFormat(format, std::nullopt)),
        R"({"frame": null, "groups": [)"
        R"({"group": "Motion", "used": false, "index": null, "length": 1, "text": null, "reading": null}, )"
        R"({"group": "Polarity", "used": false, "index": 0, "length": 0, "text": null, "reading": null}, )"
        R"({"group": "Overcap", "used": true, "index": 1, "length": 1, "text": null, "reading": null}, )"
        R"({"group": "CenterZero", "used": true, "index": 1, "length": 1, "text": null, "reading": null}, )"
        R"({"group": "Mode", "used": true, "index": 3, "length": 1, "text": null, "reading": null}, )"
        R"({"group": "Weight", "used": true, "index": 6, "length": 10, "text": null, "reading": null}, )"
        R"({"group": "Units", "used": true, "index": 16, "length": 3, "text": null, "reading": null}], )"
        R"("problems": [{"code": "not-a-number", "group": "Motion Index", "message": "Motion Index \"x\" is not a number: write digits 0 to 9 only, with no sign or blank."}]})");
}

TEST(ReadingJson, WithAFrameGivesItsBytesReadingsAndProblems) {
    FormatFields format = Defaults();
    format.unitsKg = "k\xe9 ";
    const std::string frame = "\nZ1G  "s + "  \"  0.000" + "k\xe9 "; // no stop marker
    const std::string json = ReadingJson(ReadFormat(format, frame));
    const std::string expectedFrame =
        R"({"frame": {"text": "\u000aZ1G    \"  0.000k)"
        "\xc3\xa9"
        R"( ", "length": 19, "start_marker": true, "stop_marker": false, "read_from_end": false}, )";
    EXPECT_EQ(json.substr(0, expectedFrame.size()), expectedFrame);
    for (
        const char* part : {
            R"({"group": "Polarity", "used": false, "index": 0, "length": 0, "text": null, "reading": null})",
            R"({"group": "CenterZero", "used": true, "index": 1, "length": 1, "text": "Z", "reading": "on"})",
            R"({"group": "Weight", "used": true, "index": 6, "length": 10, "text": "  \"  0.000", "reading": "  \"  0.000"})",
            R"({"group": "Units", "used": true, "index": 16, "length": 3, "text": "k)"
            "\xc3\xa9"
            R"( ", "reading": "kg"})",
            R"({"code": "no-stop-marker", "group": null, "message": "No stop marker (<CR>, code 13) follows the start marker: the frame runs to the end of the text."})",
            R"({"code": "frame-length", "group": null, "message": "The frame has 19 characters, but Total length is 20."}, )",
            R"({"code": "weight-not-number", "group": "Weight", "message": "Weight reads \")"
            "\xc2\xb7\xc2\xb7"
            R"(\")"
            "\xc2\xb7\xc2\xb7"
            R"(0.000\" at positions 6 to 15: '\"' (code 34) at position 8 is not part of a number, which holds digits, one decimal point, blanks and one sign; check Weight Index and Length."}]})",
        })
        EXPECT_NE(json.find(part), std::string::npos) << part << "\nin " << json;
}

// A number past what the format reads exactly is never shown as another number: JSON gives the
// file's digits, texts for people say "more than" the largest number read exactly.
TEST(ReadingJson, NumbersPastTheCeilingAreTheFilesOwn) {
    FormatFields format = Defaults();
    format.motionIndex = "00099999999999999";
    format.motionLength = "1000000000000";
    const FormatReading reading = ReadFormat(format, std::string("\n 1G       5.025lb \r"));
    const std::string json = ReadingJson(reading);
    EXPECT_NE(json.find("\"group\": \"Motion\", \"used\": true, \"index\": 99999999999999, "
                        "\"length\": 1000000000000,"),
              std::string::npos)
        << json;
    EXPECT_EQ(PositionsText(*reading.groups[0].index, *reading.groups[0].index).English(),
              "position more than 1000000000000");
    for (const Problem& problem : reading.problems)
        EXPECT_EQ(problem.message.English().find("1000000000001"), std::string::npos)
            << problem.message.English();
}

} // namespace
