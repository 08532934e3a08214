#include "reading/FormatReading.h"
#include "format/DefaultFormat.h"
#include "format/FormatNumber.h"
#include "reading/FormatGroups.h"
#include "reading/FrameText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using F = FormatFields;

// The standard 20-character frame the defaults fit, in the escape form a technician types:
// status, range 1, mode, motion, a reserved blank, ten weight characters, three unit characters.
std::string Standard(char status, char mode, char motion, const std::string& weight,
                     const std::string& unit) {
    return std::string("<LF>") + status + "1" + mode + motion + " " + weight + unit + "<CR>";
}

const std::string kStable = Standard(' ', 'G', ' ', "     5.025", "lb ");

struct Case {
    const char* name;
    void (*edit)(F&);                 // changes to the defaults, or nullptr
    std::optional<std::string> frame; // escape form, or none
    // The readings of Motion, Polarity, Overcap, CenterZero, Mode, Weight, Units; "-" for none.
    std::vector<std::string> readings;
    std::vector<std::string> problems; // "code subject", in order
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

const std::vector<std::string> kNoReadings = {"-", "-", "-", "-", "-", "-", "-"};

const Case kCases[] = {
    // The defaults on each state of the standard frame.
    {"StableGrossLb",
     nullptr,
     kStable,
     {"off", "-", "off", "off", "gross", "     5.025", "lb"},
     {}},
    {"MotionKg",
     nullptr,
     Standard(' ', 'G', 'M', "     7.650", "kg "),
     {"on", "-", "off", "off", "gross", "     7.650", "kg"},
     {}},
    {"OverCapacity",
     nullptr,
     Standard('O', 'G', ' ', "----------", "lb "),
     {"off", "-", "on", "off", "gross", "----------", "lb"},
     {}},
    {"CentreOfZeroNet",
     nullptr,
     Standard('Z', 'N', ' ', "     0.000", "kg "),
     {"off", "-", "off", "on", "net", "     0.000", "kg"},
     {}},
    // The box labelled "ton" holds "t  ", the box labelled "t" holds "ton".
    {"TareTon",
     nullptr,
     Standard(' ', 'T', ' ', "     1.000", "t  "),
     {"off", "-", "off", "off", "tare", "     1.000", "ton"},
     {}},
    {"UnitT",
     nullptr,
     Standard(' ', 'G', ' ', "     1.000", "ton"),
     {"off", "-", "off", "off", "gross", "     1.000", "t"},
     {}},
    {"UnitOz",
     nullptr,
     Standard(' ', 'G', ' ', "    -0.500", "oz "),
     {"off", "-", "off", "off", "gross", "    -0.500", "oz"},
     {}},
    {"UnitGm",
     nullptr,
     Standard(' ', 'N', ' ', "    12.345", "g  "),
     {"off", "-", "off", "off", "net", "    12.345", "gm"},
     {}},
    {"UnitNone",
     nullptr,
     Standard(' ', 'G', ' ', "        12", "   "),
     {"off", "-", "off", "off", "gross", "        12", "None"},
     {}},
    // Two unit texts alike: the first in box order wins.
    {"EqualUnitTextsFirstWins",
     [](F& f) { f.unitsOz = "lb "; },
     kStable,
     {"off", "-", "off", "off", "gross", "     5.025", "lb"},
     {"same-unit-text Units oz"}},

    // NoCase: the high-resolution lower-case letters.
    {"NoCaseOnReadsLowerCase",
     nullptr,
     Standard(' ', 'n', ' ', "    12.345", "kg "),
     {"off", "-", "off", "off", "net", "    12.345", "kg"},
     {}},
    {"NoCaseOffRefusesLowerCase",
     [](F& f) { f.noCase = 0; },
     Standard(' ', 'g', ' ', "    12.345", "kg "),
     {"off", "-", "off", "off", "unknown", "    12.345", "kg"},
     {"unknown-mode Mode"}},
    {"NoCaseOnLowerCaseCode",
     [](F& f) { f.modeTare = "116"; }, // 't'
     Standard(' ', 'T', ' ', "     1.000", "kg "),
     {"off", "-", "off", "off", "tare", "     1.000", "kg"},
     {}},

    // The frame is cut out of the text: junk before the start marker (a stop marker among it)
    // and after the stop marker is not read.
    {"JunkAroundTheFrame",
     nullptr,
     "0.000kg <CR>" + kStable + "<LF> 1G  ",
     {"off", "-", "off", "off", "gross", "     5.025", "lb"},
     {}},
    // The same frame in escapes, names in lower case and a space by name.
    {"EscapesAndNames",
     nullptr,
     "\\n<sp>1G\\x20 \\x20    5.025lb <cr>",
     {"off", "-", "off", "off", "gross", "     5.025", "lb"},
     {}},

    // A code of 0 stands for any other character; the other code still decides.
    {"FlagOnZeroReadsAnyOtherAsOn",
     [](F& f) { f.motionFlagOn = "0"; },
     Standard(' ', 'G', 'X', "     5.025", "lb "),
     {"on", "-", "off", "off", "gross", "     5.025", "lb"},
     {}},
    {"FlagOffZeroReadsTheOtherGroupsLetterAsOff",
     nullptr,
     Standard('O', 'G', ' ', "     5.025", "lb "),
     {"off", "-", "on", "off", "gross", "     5.025", "lb"},
     {}},
    {"PolarityBothZeroReadsPositive",
     [](F& f) {
         f.polarityIndex = "5";
         f.polarityLength = "1";
     },
     kStable,
     {"off", "positive", "off", "off", "gross", "     5.025", "lb"},
     {"same-codes Polarity"}},
    {"PolarityNegative",
     [](F& f) {
         f.polarityIndex = "5";
         f.polarityLength = "1";
         f.polarityNegative = "45";
         f.polarityPositive = "43";
     },
     "<LF> 1G -     5.025lb <CR>",
     {"off", "negative", "off", "off", "gross", "     5.025", "lb"},
     {}},

    // Problems of the format alone.
    {"NotANumber",
     [](F& f) {
         f.motionFlagOn = "7a";
         f.modeLength = "";
         f.totalLength = " 20";
         f.startMarker = "+10";
     },
     kStable,
     {"off", "-", "off", "off", "-", "     5.025", "lb"},
     {"not-a-number Motion Flag On", "not-a-number Mode Length", "not-a-number Total length",
      "not-a-number Start marker", "no-start-marker -"}},
    {"CodeOutOfRange",
     [](F& f) {
         f.weightDp = "300";
         f.stopMarker = "256";
         f.startMarker = "255";
     },
     kStable,
     {"off", "-", "off", "off", "gross", "     5.025", "lb"},
     {"code-out-of-range Weight Dp", "code-out-of-range Stop marker", "no-start-marker -",
      "no-stop-marker -"}},
    {"BeyondTotalLengthAndOverlap",
     [](F& f) { f.weightLength = "15"; },
     kStable,
     {"off", "-", "off", "off", "gross", "     5.025lb \r", "lb"},
     {"beyond-total-length Weight", "overlap Weight", "beyond-frame Weight"}},
    {"OverlapNamedByTheEarlierGroup",
     [](F& f) { f.modeLength = "2"; },
     kStable,
     {"off", "-", "off", "off", "gross", "     5.025", "lb"},
     {"overlap Motion"}},
    {"TwoStateGroupsShareAStatusCharacter",
     [](F& f) {
         f.polarityIndex = "1";
         f.polarityLength = "1";
         f.polarityNegative = "45";
         f.motionIndex = "1";
     },
     kStable,
     {"off", "positive", "off", "off", "gross", "     5.025", "lb"},
     {}},
    {"UnitLength",
     [](F& f) {
         f.unitsKg = "kg";
         f.unitsOz = ""; // empty: not checked
     },
     Standard(' ', 'G', ' ', "     5.025", "kg "),
     {"off", "-", "off", "off", "gross", "     5.025", "unknown"},
     {"unit-length Units kg", "unknown-unit Units"}},
    // An empty box names no unit: two of them are not one text.
    {"TwoEmptyUnitBoxesAreNotTheSameText",
     [](F& f) {
         f.unitsOz = "";
         f.unitsGm = "";
     },
     kStable,
     {"off", "-", "off", "off", "gross", "     5.025", "lb"},
     {}},
    {"UnitsUnusedNoUnitLength",
     [](F& f) {
         f.unitsLength = "0";
         f.unitsKg = "kg";
     },
     kStable,
     {"off", "-", "off", "off", "gross", "     5.025", "-"},
     {}},

    // Two codes the display cannot tell apart.
    {"SameCodesFlagOnAsFlagOff",
     [](F& f) { f.motionFlagOn = "32"; },
     kStable,
     {"on", "-", "off", "off", "gross", "     5.025", "lb"},
     {"same-codes Motion"}},
    {"SameCodesModeOneLetterWithNoCase",
     [](F& f) { f.modeNet = "103"; }, // 'g'
     kStable,
     {"off", "-", "off", "off", "gross", "     5.025", "lb"},
     {"same-codes Mode"}},
    // NoCase folds every letter, the first and last of the alphabet too.
    {"SameCodesModeZAndZWithNoCase",
     [](F& f) {
         f.modeGross = "65"; // 'A'
         f.modeNet = "90";   // 'Z'
         f.modeTare = "122"; // 'z'
     },
     Standard(' ', 'a', ' ', "     5.025", "lb "),
     {"off", "-", "off", "off", "gross", "     5.025", "lb"},
     {"same-codes Mode"}},
    {"SameCodesModeAAndAWithNoCase",
     [](F& f) {
         f.modeGross = "65"; // 'A'
         f.modeNet = "97";   // 'a'
         f.modeTare = "90";  // 'Z'
     },
     Standard(' ', 'z', ' ', "     5.025", "lb "),
     {"off", "-", "off", "off", "tare", "     5.025", "lb"},
     {"same-codes Mode"}},
    {"ModeCodesApartInCaseWithoutNoCase",
     [](F& f) {
         f.modeNet = "103";
         f.noCase = 0;
     },
     kStable,
     {"off", "-", "off", "off", "gross", "     5.025", "lb"},
     {}},
    {"SameCodesOfAnUnusedGroupDoNotMatter",
     [](F& f) {
         f.motionLength = "0";
         f.motionFlagOn = "32";
     },
     kStable,
     {"-", "-", "off", "off", "gross", "     5.025", "lb"},
     {}},
    // Two-state groups on one character, one Flag On for both.
    {"SameOnCodeOnASharedPosition",
     [](F& f) { f.centerZeroFlagOn = "79"; },
     Standard('O', 'G', ' ', "     5.025", "lb "),
     {"off", "-", "on", "on", "gross", "     5.025", "lb"},
     {"same-on-code Overcap"}},
    {"SameOnCodeApartDoesNotMatter",
     [](F& f) {
         f.centerZeroFlagOn = "79";
         f.centerZeroIndex = "5";
     },
     kStable,
     {"off", "-", "off", "off", "gross", "     5.025", "lb"},
     {}},
    {"SameUnitTextsUnusedDoNotMatter",
     [](F& f) {
         f.unitsLength = "0";
         f.unitsOz = "lb ";
     },
     kStable,
     {"off", "-", "off", "off", "gross", "     5.025", "-"},
     {}},

    // Problems of a frame.
    // Positions then count from the text's first character.
    {"NoStartMarker",
     nullptr,
     kStable.substr(4),
     {"off", "-", "off", "off", "unknown", "    5.025l", "unknown"},
     {"no-start-marker -", "frame-length -", "unknown-mode Mode", "weight-not-number Weight",
      "unknown-unit Units"}},
    // Without a start marker the frame is the whole text, a stop marker within it included.
    {"NoStartMarkerFrameIsTheWholeText",
     nullptr,
     kStable.substr(4) + "x",
     {"off", "-", "off", "off", "unknown", "    5.025l", "unknown"},
     {"no-start-marker -", "unknown-mode Mode", "weight-not-number Weight",
      "unknown-unit Units"}},
    {"NoStopMarker",
     nullptr,
     kStable.substr(0, kStable.size() - 4),
     {"off", "-", "off", "off", "gross", "     5.025", "lb"},
     {"no-stop-marker -", "frame-length -"}},
    {"LongFrame",
     nullptr,
     Standard(' ', 'G', ' ', "     5.025", "lb x"),
     {"off", "-", "off", "off", "gross", "     5.025", "lb"},
     {"frame-length -"}},
    {"ShortFrameBeyondFrame",
     nullptr,
     "<LF> 1GM      5<CR>",
     {"on", "-", "off", "off", "gross", "     5\r", "unknown"},
     {"frame-length -", "beyond-frame Weight", "beyond-frame Units"}},
    {"EmptyText",
     nullptr,
     "",
     {"unknown", "-", "unknown", "unknown", "unknown", "", "unknown"},
     {"no-start-marker -", "no-stop-marker -", "frame-length -", "beyond-frame Motion",
      "beyond-frame Overcap", "beyond-frame CenterZero", "beyond-frame Mode", "beyond-frame Weight",
      "beyond-frame Units"}},
    {"UnknownFlags",
     [](F& f) { f.centerZeroFlagOff = "32"; },
     Standard('O', 'G', 'X', "     5.025", "lb "),
     {"unknown", "-", "on", "unknown", "gross", "     5.025", "lb"},
     {"unknown-flag Motion", "unknown-flag CenterZero"}},
    {"UnknownPolarity",
     [](F& f) {
         f.polarityIndex = "5";
         f.polarityLength = "1";
         f.polarityNegative = "45";
         f.polarityPositive = "43";
     },
     kStable,
     {"off", "unknown", "off", "off", "gross", "     5.025", "lb"},
     {"unknown-flag Polarity"}},

    // The weight's positions hold what is no part of a number.
    {"WeightNotNumberUnitLetters",
     nullptr,
     "<LF> 1G    5.025lb lb <CR>",
     {"off", "-", "off", "off", "gross", "  5.025lb ", "lb"},
     {"weight-not-number Weight"}},
    {"WeightNotNumberTwoSigns",
     nullptr,
     Standard(' ', 'G', ' ', "  -5.0-250", "lb "),
     {"off", "-", "off", "off", "gross", "  -5.0-250", "lb"},
     {"weight-not-number Weight"}},
    {"WeightNotNumberTwoPoints",
     nullptr,
     Standard(' ', 'G', ' ', "   5.0.250", "lb "),
     {"off", "-", "off", "off", "gross", "   5.0.250", "lb"},
     {"weight-not-number Weight"}},
    // Dashes and blanks alone are how instruments say they have no weight to give.
    {"WeightOfDashesAndBlanksReadsAsItStands",
     nullptr,
     Standard('O', 'G', ' ', "  ------  ", "lb "),
     {"off", "-", "on", "off", "gross", "  ------  ", "lb"},
     {}},
    {"WeightOfDashesWithADigitIsNotANumber",
     nullptr,
     Standard(' ', 'G', ' ', "  -----1  ", "lb "),
     {"off", "-", "off", "off", "gross", "  -----1  ", "lb"},
     {"weight-not-number Weight"}},
    {"WeightSignFirstIsANumber",
     nullptr,
     Standard(' ', 'G', ' ', "+   12.345", "lb "),
     {"off", "-", "off", "off", "gross", "+   12.345", "lb"},
     {}},

    // A frame as manuals print it, ending in CR LF: read from the LF at its end.
    {"WrittenAsManualsPrintIt",
     nullptr,
     kStable.substr(4) + "<LF>",
     {"off", "-", "off", "off", "gross", "     5.025", "lb"},
     {}},
    {"AnotherStartMarkerKeepsTheReadingFromTheFirst",
     nullptr,
     kStable + "<LF>",
     {"off", "-", "off", "off", "gross", "     5.025", "lb"},
     {}},

    // Without a frame: no readings and only problems of the format.
    {"NoFrame", nullptr, std::nullopt, kNoReadings, {}},
    {"NoFrameFormatProblemsOnly",
     [](F& f) { f.motionFlagOff = "x"; },
     std::nullopt,
     kNoReadings,
     {"not-a-number Motion Flag Off"}},
};

class Reading : public testing::TestWithParam<Case> {};

TEST_P(Reading, GivesTheReadingsAndProblems) {
    const Case& c = GetParam();
    FormatFields format;
    format.SetFromRecord(kDefaultFormat);
    if (c.edit)
        c.edit(format);
    std::optional<std::string> bytes;
    if (c.frame) {
        const FrameTextParse parsed = ParseFrameText(*c.frame);
        ASSERT_TRUE(parsed.Ok()) << parsed.error.English();
        bytes = parsed.bytes;
    }
    const FormatReading reading = ReadFormat(format, bytes);

    std::vector<std::string> readings;
    for (const GroupReading& group : reading.groups)
        readings.push_back(group.reading.value_or("-"));
    EXPECT_EQ(readings, c.readings);

    std::vector<std::string> problems;
    for (const Problem& problem : reading.problems)
        problems.push_back(std::string(ProblemCodeText(problem.code)) + " " +
                           (problem.subject.empty() ? "-" : problem.subject.English()));
    EXPECT_EQ(problems, c.problems);
    EXPECT_EQ(reading.frame.has_value(), c.frame.has_value());
}

INSTANTIATE_TEST_SUITE_P(FormatReading, Reading, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(FormatReading, FindsTheFrameAndPicksTheGroupsCharacters) {
    FormatFields format;
    format.SetFromRecord(kDefaultFormat);
    const std::string text = "kg \r\nZ1GM     -0.500kg \r\n";
    const FormatReading reading = ReadFormat(format, text);
    ASSERT_TRUE(reading.frame);
    EXPECT_EQ(reading.frame->text, text.substr(4, 20));
    EXPECT_EQ(reading.frame->offset, 4u);
    EXPECT_TRUE(reading.frame->startMarker);
    EXPECT_TRUE(reading.frame->stopMarker);

    ASSERT_EQ(reading.groups.size(), 7u);
    const GroupReading& units = reading.groups[6];
    EXPECT_EQ(units.group, FieldGroup::Units);
    EXPECT_TRUE(units.used);
    EXPECT_EQ(units.index, 16);
    EXPECT_EQ(units.length, 3);
    EXPECT_EQ(units.text, "kg ");
    const GroupReading& polarity = reading.groups[1];
    EXPECT_FALSE(polarity.used);
    EXPECT_EQ(polarity.length, 0);
    EXPECT_FALSE(polarity.text);
    EXPECT_EQ(reading.groups[3].text, "Z");
}

// The start marker that ends a text opens the frame when it is the text's only one; the ruler then
// counts from 0 at it.
TEST(FormatReading, AFrameWhoseOnlyStartMarkerEndsTheTextIsReadFromThere) {
    const FrameMarkers markers{10, 13, 17};
    const struct {
        const char* text;
        const char* frame;
        bool fromEnd;
        bool stop;
        std::size_t offset;
    } cases[] = {
        {"ST,+00123.45  g\r\n", "\nST,+00123.45  g\r", true, true, 0},
        {"ab\rcd\n", "\nab\r", true, true, 0},
        {"abc\n", "\nabc", true, false, 0},
        {"\n", "\n", false, false, 0},
        {"x\nab\r\n", "\nab\r", false, true, 1},
        {"abc\r", "abc\r", false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(FrameDisplayForm(c.text));
        const FoundFrame frame = FindFrame(c.text, markers);
        EXPECT_EQ(frame.text, c.frame);
        EXPECT_EQ(frame.readFromEnd, c.fromEnd);
        EXPECT_EQ(frame.stopMarker, c.stop);
        EXPECT_EQ(frame.offset, c.offset);
        EXPECT_EQ(FrameEndingInStart(c.text, 10).has_value(), c.fromEnd);
    }
    EXPECT_EQ(ReadFromEndText(FindFrame("ST,+00123.45  g\r\n", markers)).English(),
              "read from the LF that ends it, as the display sees frames that end in CR LF");
    EXPECT_EQ(ReadFromEndText(FindFrame("abc\n", markers)).English(),
              "read from the LF that ends it, as the display sees frames that end in LF");
}

TEST(FormatReading, StartAndStopMarkerMayBeTheSameCharacter) {
    FormatFields format;
    format.SetFromRecord(kDefaultFormat);
    format.startMarker = format.stopMarker = "2";
    format.totalLength = "4";
    const FoundFrame frame = FindFrame("x\x02"
                                       "ab\x02"
                                       "c",
                                       MarkersOf(format));
    EXPECT_EQ(frame.text, "\x02"
                          "ab\x02");
    EXPECT_TRUE(frame.stopMarker);
}

// The boxes a problem is shown on, for the window's live marks.
TEST(FormatProblems, NameTheBoxesTheyConcern) {
    FormatFields format;
    format.SetFromRecord(kDefaultFormat);
    format.motionFlagOn = "M";
    format.unitsLb = "lb";
    format.weightLength = "15"; // past Total length, over Units
    std::vector<std::vector<std::size_t>> rows;
    for (const Problem& problem : FormatProblems(format))
        rows.push_back(problem.rows);
    const std::vector<std::vector<std::size_t>> expected = {
        {RowOf(&F::motionFlagOn)},
        {RowOf(&F::unitsLength), RowOf(&F::unitsLb)},
        {RowOf(&F::weightIndex), RowOf(&F::weightLength), RowOf(&F::totalLength)},
        {RowOf(&F::weightIndex), RowOf(&F::weightLength), RowOf(&F::unitsIndex),
         RowOf(&F::unitsLength)}};
    EXPECT_EQ(rows, expected);

    // Values alike: both boxes of the pair.
    FormatFields alike;
    alike.SetFromRecord(kDefaultFormat);
    alike.polarityLength = "1";
    alike.polarityIndex = "5";
    alike.modeNet = "84";
    alike.overcapFlagOn = "90";
    alike.unitsOz = "kg ";
    rows.clear();
    for (const Problem& problem : FormatProblems(alike))
        rows.push_back(problem.rows);
    EXPECT_EQ(rows, (std::vector<std::vector<std::size_t>>{
                        {RowOf(&F::polarityNegative), RowOf(&F::polarityPositive)},
                        {RowOf(&F::modeNet), RowOf(&F::modeTare)},
                        {RowOf(&F::overcapFlagOn), RowOf(&F::centerZeroFlagOn)},
                        {RowOf(&F::unitsKg), RowOf(&F::unitsOz)}}));
}

TEST(FormatProblems, SentencesSayWhatIsWrongInWords) {
    FormatFields format;
    format.SetFromRecord(kDefaultFormat);
    format.motionFlagOn = " 77";
    format.modeLength = "2";
    const std::vector<Problem> problems = FormatProblems(format);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].message.English(), "Motion Flag On \"\xB7"
                                             "77\" is not a number: write digits 0 "
                                             "to 9 only, with no sign or blank.");
    EXPECT_EQ(problems[1].message.English(),
              "Motion (position 4) and Mode (positions 3 to 4) share position 4.");
    format.modeLength = "1";
    format.weightLength = "14";
    format.totalLength = "19";
    EXPECT_EQ(FormatProblems(format).at(1).message.English(),
              "Weight takes positions 6 to 19, but Total length 19 ends the frame at position 18.");

    const FormatReading reading = ReadFormat(format, std::string("\n 1GX      5.025lb \r"));
    ASSERT_GE(reading.problems.size(), 2u);
    EXPECT_EQ(reading.problems.end()[-2].message.English(),
              "Motion reads 'X' (code 88) at position 4, which is neither Flag On \"\xB7"
              "77\" nor Flag Off 32.");
    EXPECT_EQ(
        reading.problems.back().message.English(),
        "Weight reads \"\xB7\xB7\xB7\xB7\xB7"
        "5.025lb\xB7<CR>\" at positions 6 to 19: 'l' (code 108) at position 16 is not part of a "
        "number, which holds digits, one decimal point, blanks and one sign; check Weight "
        "Index and Length.");

    // Values alike that the display cannot tell apart, each with what to do.
    FormatFields alike;
    alike.SetFromRecord(kDefaultFormat);
    alike.motionFlagOn = "32";
    alike.modeTare = "103";
    alike.centerZeroFlagOn = "79";
    alike.unitsGm = "kg ";
    std::vector<std::string> sentences;
    for (const Problem& problem : FormatProblems(alike))
        sentences.push_back(problem.message.English());
    EXPECT_EQ(
        sentences,
        (std::vector<std::string>{
            "Motion Flag On and Flag Off are both 32 = space: the display cannot tell on "
            "from off; give each the code of the character that means it.",
            "Mode Gross and Tare (71 = 'G' and 103 = 'g') are one letter with NoCase on: the "
            "display cannot tell gross from tare; give each the code of the character that "
            "means it.",
            "Overcap Flag On and CenterZero Flag On are both 79 = 'O' at position 1: that one "
            "character would read as on for both groups; give each group its own code.",
            "Units gm \"kg\xB7\" is the text of Units kg too, which the display looks for "
            "first: it can only ever show kg; give each unit its own text."}));
}

} // namespace

namespace {

TEST(FrameMarkers, GivesOnlyCodesAndNumbers) {
    const struct {
        const char* start;
        const char* stop;
        const char* total;
        std::optional<int> startCode;
        std::optional<int> stopCode;
        std::optional<std::int64_t> totalLength;
    } cases[] = {
        {"10", "13", "20", 10, 13, 20},
        {"0", "255", "007", 0, 255, 7},
        {"256", "-1", "2 0", std::nullopt, std::nullopt, std::nullopt},
        {"", "x", "99999999999999999999", std::nullopt, std::nullopt, kBeyondCeiling},
    };
    for (const auto& c : cases) {
        FormatFields format;
        format.startMarker = c.start;
        format.stopMarker = c.stop;
        format.totalLength = c.total;
        const FrameMarkers markers = MarkersOf(format);
        EXPECT_EQ(markers.start, c.startCode) << c.start;
        EXPECT_EQ(markers.stop, c.stopCode) << c.stop;
        EXPECT_EQ(markers.totalLength, c.totalLength) << c.total;
    }
}

// Mode codes at the ends of the range: 255 matches the byte 0xFF, 0 the byte 0 (for the mode, no
// code stands for any other character), whatever NoCase says.
TEST(FormatReading, ModeCodesAt255AndAt0ReadTheirBytes) {
    const struct {
        char byte;
        const char* reading;
    } cases[] = {{'\xFF', "gross"}, {'\0', "net"}, {'G', "unknown"}};
    for (const int noCase : {0, 1}) {
        FormatFields format;
        format.SetFromRecord(kDefaultFormat);
        format.modeGross = "255";
        format.modeNet = "0";
        format.noCase = noCase;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(static_cast<unsigned char>(c.byte)) + " NoCase " +
                         std::to_string(noCase));
            std::string frame = "\n 1G       5.025lb \r";
            frame[3] = c.byte;
            const FormatReading reading = ReadFormat(format, frame);
            const auto mode =
                std::find_if(reading.groups.begin(), reading.groups.end(),
                             [](const GroupReading& g) { return g.group == FieldGroup::Mode; });
            ASSERT_NE(mode, reading.groups.end());
            EXPECT_EQ(mode->reading, std::optional<std::string>(c.reading));
        }
    }
}

} // namespace
