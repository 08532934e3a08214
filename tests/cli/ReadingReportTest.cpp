#include "cli/commands/ReadingReport.h"
#include "format/DefaultFormat.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

FormatFields Defaults() {
    FormatFields fields;
    fields.SetFromRecord(kDefaultFormat);
    return fields;
}

// Where each blank-separated word of the line starts.
std::vector<std::size_t> WordStarts(const std::string& line) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] != ' ' && (i == 0 || line[i - 1] == ' '))
            starts.push_back(i);
    return starts;
}

TEST(ReadingReport, FrameAsRulerThenGroupsThenProblems) {
    const std::string report = ReadingReport(ReadFormat(Defaults(), "\n Z1GM      7.65kg \r"));
    // One character out of place (a blank before the status): the reading shows what that picks.
    for (const char* part :
         {"Frame: 20 characters, positions counted from 0 at the start marker\n"
          "  0    1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19\n"
          "  <LF> \xC2\xB7 Z 1 G M \xC2\xB7 \xC2\xB7 \xC2\xB7 \xC2\xB7 \xC2\xB7  \xC2\xB7  7  .  6 "
          " 5  k  g  "
          "\xC2\xB7  <CR>\n",
          "\nGroup       Positions           Picked        Reading\n",
          "\nMotion      position 4          \"G\"           unknown\n",
          "\nPolarity    unused: Length 0\n",
          "\nWeight      positions 6 to 15   "
          "\"\xC2\xB7\xC2\xB7\xC2\xB7\xC2\xB7\xC2\xB7\xC2\xB7"
          "7.65\"  "
          "\"\xC2\xB7\xC2\xB7\xC2\xB7\xC2\xB7\xC2\xB7\xC2\xB7"
          "7.65\"\n",
          "\nProblems:\n  unknown-flag  Motion reads 'G' (code 71) at position 4, which is neither "
          "Flag On 77 nor Flag Off 32.\n  unknown-mode  Mode reads '1' (code 49)"})
        EXPECT_NE(report.find(part), std::string::npos) << part << "\n---\n" << report;

    const std::string clean = ReadingReport(ReadFormat(Defaults(), "\n 1GM      7.650kg \r"));
    EXPECT_NE(clean.find("\nUnits       positions 16 to 18  \"kg\xC2\xB7\"         kg\n"),
              std::string::npos)
        << clean;
    EXPECT_EQ(clean.substr(clean.size() - 14), "\nNo problems.\n");
}

TEST(ReadingReport, WithoutAFrameOnlyPositionsAndTheFormatsProblems) {
    FormatFields format = Defaults();
    format.motionIndex = "x4";
    format.weightLength = "";
    const std::string report = ReadingReport(ReadFormat(format, std::nullopt));
    EXPECT_EQ(report.rfind("No frame: the format alone.\n\nGroup       Positions\n", 0), 0u)
        << report;
    EXPECT_EQ(report.find("Picked"), std::string::npos);
    for (const char* part : {"\nMotion      unused: Index is not a number\n",
                             "\nWeight      unused: Length is not a number\n",
                             "\nProblems:\n  not-a-number  Motion Index "})
        EXPECT_NE(report.find(part), std::string::npos) << part << "\n---\n" << report;
}

TEST(ReadingReport, LongFrameWrapsWithEachCharacterUnderItsPosition) {
    std::string frame;
    for (int i = 0; i < 40; ++i)
        frame += i % 3 == 0 ? "\x02" : "ab";
    std::istringstream report(ReadingReport(ReadFormat(Defaults(), frame)));
    std::string heading;
    std::getline(report, heading);
    std::string positions;
    int rulerRows = 0;
    for (std::string numbers, characters;
         std::getline(report, numbers) && !numbers.empty() && std::getline(report, characters);
         ++rulerRows) {
        SCOPED_TRACE(numbers);
        EXPECT_LE(numbers.size(), 78u);
        EXPECT_LE(characters.size(), 78u);
        EXPECT_EQ(WordStarts(numbers), WordStarts(characters)) << characters;
        positions += numbers + " ";
    }
    EXPECT_GT(rulerRows, 1) << "the ruler did not wrap";
    std::istringstream numbers(positions);
    std::size_t expected = 0;
    for (std::size_t number; numbers >> number; ++expected)
        EXPECT_EQ(number, expected);
    EXPECT_EQ(expected, frame.size());
}

} // namespace
