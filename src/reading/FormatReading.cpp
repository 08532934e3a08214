#include "FormatReading.h"

#include "FormatGroups.h"
#include "FormatView.h"
#include "FrameText.h"
#include "ValueMeaning.h"
#include "format/FormatNumber.h"

#include <algorithm>
#include <cctype>

namespace {

// The reading of a group whose characters match none of its codes or texts.
constexpr const char* kUnknown = PELORIN_NOOP("Readings", "unknown");

// "Flag On 77", or the value quoted when it is not a number.
CoreText LabelAndValue(const FormatView& format, std::size_t row) {
    const std::string& text = format.Fields().*kFieldTable[row].text;
    const auto value = format.Number(row);
    const CoreText label(TextSource{"MainWindow", kFieldTable[row].label});
    if (value)
        return CoreText::Joined("%1 %2", {label, Literal(*value)});
    return CoreText::Joined("%1 \"%2\"", {label, Literal(FrameDisplayForm(text))});
}

bool Matches(const std::optional<std::int64_t>& code, unsigned char c) {
    return code && *code != 0 && *code == c;
}

// Two codes and their readings; a code of 0 stands for any character the other does not match,
// the second one first when both are 0.
std::string ReadTwoState(const FormatView& format, const GroupRows& rows, unsigned char c) {
    const std::size_t firstRow = rows.values.at(0);
    const std::size_t secondRow = rows.values.at(1);
    const auto first = format.Number(firstRow);
    const auto second = format.Number(secondRow);
    if (Matches(first, c))
        return MeaningOf(firstRow).reads;
    if (Matches(second, c))
        return MeaningOf(secondRow).reads;
    if (second == 0)
        return MeaningOf(secondRow).reads;
    if (first == 0)
        return MeaningOf(firstRow).reads;
    return kUnknown;
}

int FoldCase(int c, bool noCase) {
    return noCase && c < 0x80 ? std::tolower(c) : c;
}

std::string ReadMode(const FormatView& format, const GroupRows& rows, unsigned char c) {
    const bool noCase = format.Fields().noCase != 0;
    for (const std::size_t row : rows.values) {
        const auto code = format.Number(row);
        if (code && *code <= kMaxCode &&
            FoldCase(static_cast<int>(*code), noCase) == FoldCase(c, noCase))
            return MeaningOf(row).reads;
    }
    return kUnknown;
}

std::string ReadUnits(const FormatView& format, const GroupRows& rows, const std::string& picked) {
    for (const std::size_t row : rows.values) {
        const std::string& text = format.Fields().*kFieldTable[row].text;
        if (!text.empty() && text == picked)
            return MeaningOf(row).reads;
    }
    return kUnknown;
}

std::string Reading(const FormatView& format, FieldGroup group, const std::string& picked) {
    const GroupRows& rows = RowsOf(group);
    if (group == FieldGroup::Weight)
        return picked;
    if (group == FieldGroup::Units)
        return ReadUnits(format, rows, picked);
    if (picked.empty())
        return kUnknown;
    const auto c = static_cast<unsigned char>(picked[0]);
    return group == FieldGroup::Mode ? ReadMode(format, rows, c) : ReadTwoState(format, rows, c);
}

CoreText CharacterAt(const std::string& picked, std::int64_t position) {
    const auto c = static_cast<unsigned char>(picked[0]);
    return {PELORIN_TEXT("Problems", "%1 (code %2) at position %3"),
            {CharacterNameText(c), Literal(c), Literal(position)}};
}

// The sentence for a reading of "unknown" from characters that are there.
Problem UnknownReading(const FormatView& format, const GroupPlace& place,
                       const std::string& picked) {
    const GroupRows& rows = RowsOf(place.group);
    const CoreText caption = GroupCaptionText(place.group);
    if (place.group == FieldGroup::Units)
        return {ProblemCode::UnknownUnit,
                caption,
                {PELORIN_TEXT("Problems",
                              "%1 reads \"%2\" at %3, which is none of the seven unit texts."),
                 {caption, Literal(FrameDisplayForm(picked)),
                  PositionsText(place.first(),
                                place.first() + static_cast<std::int64_t>(picked.size()) - 1)}},
                rows.values};
    const CoreText read = CharacterAt(picked, place.first());
    if (place.group == FieldGroup::Mode)
        return {
            ProblemCode::UnknownMode,
            caption,
            {format.Fields().noCase
                 ? PELORIN_TEXT("Problems", "%1 reads %2, which is none of %3, %4 "
                                            "and %5 (NoCase on: letters in either "
                                            "case).")
                 : PELORIN_TEXT("Problems", "%1 reads %2, which is none of %3, %4 "
                                            "and %5."),
             {caption, read, LabelAndValue(format, rows.values.at(0)),
              LabelAndValue(format, rows.values.at(1)), LabelAndValue(format, rows.values.at(2))}},
            rows.values};
    return {ProblemCode::UnknownFlag,
            caption,
            {PELORIN_TEXT("Problems", "%1 reads %2, which is neither %3 nor %4."),
             {caption, read, LabelAndValue(format, rows.values.at(0)),
              LabelAndValue(format, rows.values.at(1))}},
            rows.values};
}

// The first character of a weight that the display cannot read as part of a number: what is not
// a digit, a decimal point, a blank or a sign, or a second point or sign. A weight of dashes and
// blanks alone is how instruments show that they have no weight to give, and reads as it stands.
std::optional<std::size_t> NotOfANumber(const std::string& weight, CoreText& what) {
    if (weight.find_first_not_of("- ") == std::string::npos)
        return std::nullopt;
    bool point = false;
    bool sign = false;
    for (std::size_t i = 0; i < weight.size(); ++i) {
        const auto c = static_cast<unsigned char>(weight[i]);
        if (std::isdigit(c) || c == ' ')
            continue;
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if ((c == '+' || c == '-') && !sign) {
            sign = true;
            continue;
        }
        what = c == '.'               ? CoreText(PELORIN_TEXT("Problems", "a second decimal point"))
               : c == '+' || c == '-' ? CoreText(PELORIN_TEXT("Problems", "a second sign, %1,"),
                                                 {CharacterNameText(c)})
                                      : CoreText(PELORIN_TEXT("Problems", "%1 (code %2)"),
                                                 {CharacterNameText(c), Literal(c)});
        return i;
    }
    return std::nullopt;
}

std::optional<Problem> WeightNotNumber(const GroupPlace& place, const std::string& picked) {
    CoreText what;
    const std::optional<std::size_t> at = NotOfANumber(picked, what);
    if (!at)
        return std::nullopt;
    const CoreText caption = GroupCaptionText(place.group);
    return Problem{
        ProblemCode::WeightNotNumber,
        caption,
        {PELORIN_TEXT("Problems", "%1 reads \"%2\" at %3: %4 at position %5 is not part of a "
                                  "number, which holds digits, one decimal point, blanks and one "
                                  "sign; check Weight Index and Length."),
         {caption, Literal(FrameDisplayForm(picked)), PositionsText(place.first(), place.last()),
          what, Literal(place.first() + static_cast<std::int64_t>(*at))}},
        {RowsOf(place.group).index, RowsOf(place.group).length}};
}

CoreText MarkerText(int code) {
    return {PELORIN_TEXT("Problems", "%1, code %2"),
            {CharacterNameText(static_cast<unsigned char>(code)), Literal(code)}};
}

void MarkerProblems(const FoundFrame& frame, const FrameMarkers& markers,
                    std::vector<Problem>& problems) {
    if (!frame.startMarker)
        problems.push_back(
            {ProblemCode::NoStartMarker,
             {},
             markers.start
                 ? CoreText(PELORIN_TEXT("Problems", "The text has no start marker (%1): the "
                                                     "frame is the whole text, from its first "
                                                     "character."),
                            {MarkerText(*markers.start)})
                 : CoreText(PELORIN_TEXT("Problems", "Start marker is not a character code, so "
                                                     "the frame is the whole text, from its "
                                                     "first character.")),
             {RowOf(&FormatFields::startMarker)}});
    if (!frame.stopMarker)
        problems.push_back(
            {ProblemCode::NoStopMarker,
             {},
             !markers.stop
                 ? CoreText(PELORIN_TEXT("Problems", "Stop marker is not a character code, so the "
                                                     "frame runs to the end of the text."))
             : frame.startMarker
                 ? CoreText(PELORIN_TEXT("Problems", "No stop marker (%1) follows the start "
                                                     "marker: the frame runs to the end of the "
                                                     "text."),
                            {MarkerText(*markers.stop)})
                 : CoreText(PELORIN_TEXT("Problems", "The text has no stop marker (%1): the frame "
                                                     "runs to the end of the text."),
                            {MarkerText(*markers.stop)}),
             {RowOf(&FormatFields::stopMarker)}});
    const auto length = static_cast<std::int64_t>(frame.text.size());
    if (markers.totalLength && *markers.totalLength != length)
        problems.push_back(
            {ProblemCode::FrameLength,
             {},
             CoreText::Counted(
                 PELORIN_COUNTED("Problems", "The frame has %n characters, but Total length is %1.",
                                 "The frame has %n character, but Total length is %1."),
                 static_cast<int>(length), {Literal(*markers.totalLength)}),
             {RowOf(&FormatFields::totalLength)}});
}

Problem BeyondFrame(const GroupPlace& place, std::size_t frameLength) {
    const CoreText caption = GroupCaptionText(place.group);
    const CoreText taken = PositionsText(place.first(), place.last());
    return {
        ProblemCode::BeyondFrame,
        caption,
        frameLength == 0
            ? CoreText(PELORIN_TEXT("Problems", "%1 takes %2, but the frame is empty."),
                       {caption, taken})
            : CoreText(PELORIN_TEXT("Problems", "%1 takes %2, but the frame ends at position %3."),
                       {caption, taken, Literal(static_cast<long long>(frameLength - 1))}),
        {RowsOf(place.group).index, RowsOf(place.group).length}};
}

} // namespace

FoundFrame FindFrame(std::string_view text, const FrameMarkers& markers) {
    FoundFrame frame;
    const auto find = [text](const std::optional<int>& marker, std::size_t from) {
        return marker ? text.find(static_cast<char>(*marker), from) : std::string_view::npos;
    };
    if (markers.start) {
        if (std::optional<std::string> rotated =
                FrameEndingInStart(text, static_cast<unsigned char>(*markers.start))) {
            frame = FindFrame(*rotated, markers);
            frame.readFromEnd = true;
            return frame;
        }
    }
    const std::size_t start = find(markers.start, 0);
    if (start == std::string_view::npos) {
        // Without a start marker there is nothing to cut the frame at: a stop marker is only
        // looked for.
        frame.text = std::string(text);
        frame.stopMarker = find(markers.stop, 0) != std::string_view::npos;
        return frame;
    }
    frame.offset = start;
    frame.startMarker = true;
    const std::size_t stop = find(markers.stop, start + 1);
    frame.stopMarker = stop != std::string_view::npos;
    const std::size_t end = frame.stopMarker ? stop + 1 : text.size();
    frame.text = std::string(text.substr(start, end - start));
    return frame;
}

std::optional<std::string> FrameEndingInStart(std::string_view text, unsigned char startMarker) {
    const char marker = static_cast<char>(startMarker);
    if (text.size() < 2 || text.back() != marker || text.find(marker) != text.size() - 1)
        return std::nullopt;
    return std::string(1, marker) + std::string(text.substr(0, text.size() - 1));
}

CoreText ReadFromEndText(const FoundFrame& frame) {
    if (frame.text.empty())
        return {};
    const std::string start = MarkerName(static_cast<unsigned char>(frame.text.front()));
    const std::string ending =
        frame.stopMarker ? MarkerName(static_cast<unsigned char>(frame.text.back())) + " " + start
                         : start;
    return {
        PELORIN_TEXT("Reading",
                     "read from the %1 that ends it, as the display sees frames that end in %2"),
        {Literal(start), Literal(ending)}};
}

FormatReading ReadFormat(const FormatView& format, std::optional<std::string_view> frame) {
    FormatReading reading;
    reading.problems = format.Problems();
    reading.groups.reserve(format.Places().size());
    if (frame) {
        const FrameMarkers markers = MarkersOf(format);
        reading.frame = FindFrame(*frame, markers);
        MarkerProblems(*reading.frame, markers, reading.problems);
    }
    std::vector<Problem> unknown;
    for (const GroupPlace& place : format.Places()) {
        const FieldGroup group = place.group;
        GroupReading& groupReading = reading.groups.emplace_back(
            GroupReading{group, place.Used(), place.index, place.length, std::nullopt, std::nullopt,
                         format.Fields().*kFieldTable[RowsOf(group).index].text,
                         format.Fields().*kFieldTable[RowsOf(group).length].text});
        if (!reading.frame || !place.Used())
            continue;
        const std::string& text = reading.frame->text;
        const std::string picked = place.first() < static_cast<std::int64_t>(text.size())
                                       ? text.substr(static_cast<std::size_t>(place.first()),
                                                     static_cast<std::size_t>(*place.length))
                                       : std::string();
        groupReading.text = picked;
        groupReading.reading = Reading(format, group, picked);
        const bool beyond = place.last() >= static_cast<std::int64_t>(text.size());
        if (beyond)
            reading.problems.push_back(BeyondFrame(place, text.size()));
        if (group != FieldGroup::Weight && *groupReading.reading == kUnknown && !picked.empty())
            unknown.push_back(UnknownReading(format, place, picked));
        // A weight cut short by the frame's end has beyond-frame to say so.
        if (group == FieldGroup::Weight && !beyond) {
            if (std::optional<Problem> problem = WeightNotNumber(place, picked))
                unknown.push_back(std::move(*problem));
        }
    }
    reading.problems.insert(reading.problems.end(), unknown.begin(), unknown.end());
    return reading;
}

FormatReading ReadFormat(const FormatFields& format, std::optional<std::string_view> frame) {
    return ReadFormat(FormatView(format), frame);
}
