#include "FormatReading.h"

#include "FormatGroups.h"
#include "FormatView.h"
#include "FrameText.h"
#include "ValueMeaning.h"
#include "format/FormatNumber.h"

#include <algorithm>
#include <cctype>

namespace {

// "Flag On 77", or the value quoted when it is not a number.
std::string LabelAndValue(const FormatView& format, std::size_t row) {
    const std::string& text = format.Fields().*kFieldTable[row].text;
    const auto value = format.Number(row);
    return std::string(kFieldTable[row].label) + " " +
           (value ? std::to_string(*value) : "\"" + FrameDisplayForm(text) + "\"");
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
    return "unknown";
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
    return "unknown";
}

std::string ReadUnits(const FormatView& format, const GroupRows& rows, const std::string& picked) {
    for (const std::size_t row : rows.values) {
        const std::string& text = format.Fields().*kFieldTable[row].text;
        if (!text.empty() && text == picked)
            return MeaningOf(row).reads;
    }
    return "unknown";
}

std::string Reading(const FormatView& format, FieldGroup group, const std::string& picked) {
    const GroupRows& rows = RowsOf(group);
    if (group == FieldGroup::Weight)
        return picked;
    if (group == FieldGroup::Units)
        return ReadUnits(format, rows, picked);
    if (picked.empty())
        return "unknown";
    const auto c = static_cast<unsigned char>(picked[0]);
    return group == FieldGroup::Mode ? ReadMode(format, rows, c) : ReadTwoState(format, rows, c);
}

std::string CharacterAt(const std::string& picked, std::int64_t position) {
    const auto c = static_cast<unsigned char>(picked[0]);
    return CharacterName(c) + " (code " + std::to_string(c) + ") at position " +
           std::to_string(position);
}

// The sentence for a reading of "unknown" from characters that are there.
Problem UnknownReading(const FormatView& format, const GroupPlace& place,
                       const std::string& picked) {
    const GroupRows& rows = RowsOf(place.group);
    const std::string caption = GroupCaption(place.group);
    if (place.group == FieldGroup::Units)
        return {ProblemCode::UnknownUnit, caption,
                caption + " reads \"" + FrameDisplayForm(picked) + "\" at " +
                    PositionsText(place.first(),
                                  place.first() + static_cast<std::int64_t>(picked.size()) - 1) +
                    ", which is none of the seven unit texts.",
                rows.values};
    if (place.group == FieldGroup::Mode)
        return {ProblemCode::UnknownMode, caption,
                caption + " reads " + CharacterAt(picked, place.first()) + ", which is none of " +
                    LabelAndValue(format, rows.values.at(0)) + ", " +
                    LabelAndValue(format, rows.values.at(1)) + " and " +
                    LabelAndValue(format, rows.values.at(2)) +
                    (format.Fields().noCase ? " (NoCase on: letters in either case)." : "."),
                rows.values};
    return {ProblemCode::UnknownFlag, caption,
            caption + " reads " + CharacterAt(picked, place.first()) + ", which is neither " +
                LabelAndValue(format, rows.values.at(0)) + " nor " +
                LabelAndValue(format, rows.values.at(1)) + ".",
            rows.values};
}

// The first character of a weight that the display cannot read as part of a number: what is not
// a digit, a decimal point, a blank or a sign, or a second point or sign. A weight of dashes and
// blanks alone is how instruments show that they have no weight to give, and reads as it stands.
std::optional<std::size_t> NotOfANumber(const std::string& weight, std::string& what) {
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
        what = c == '.'               ? "a second decimal point"
               : c == '+' || c == '-' ? "a second sign, " + CharacterName(c) + ","
                                      : CharacterName(c) + " (code " + std::to_string(c) + ")";
        return i;
    }
    return std::nullopt;
}

std::optional<Problem> WeightNotNumber(const GroupPlace& place, const std::string& picked) {
    std::string what;
    const std::optional<std::size_t> at = NotOfANumber(picked, what);
    if (!at)
        return std::nullopt;
    const std::string caption = GroupCaption(place.group);
    return Problem{
        ProblemCode::WeightNotNumber,
        caption,
        caption + " reads \"" + FrameDisplayForm(picked) + "\" at " +
            PositionsText(place.first(), place.last()) + ": " + what + " at position " +
            std::to_string(place.first() + static_cast<std::int64_t>(*at)) +
            " is not part of a number, which holds digits, one decimal point, blanks and one "
            "sign; check Weight Index and Length.",
        {RowsOf(place.group).index, RowsOf(place.group).length}};
}

std::string MarkerText(int code) {
    return CharacterName(static_cast<unsigned char>(code)) + ", code " + std::to_string(code);
}

void MarkerProblems(const FoundFrame& frame, const FrameMarkers& markers,
                    std::vector<Problem>& problems) {
    if (!frame.startMarker)
        problems.push_back({ProblemCode::NoStartMarker,
                            {},
                            markers.start
                                ? "The text has no start marker (" + MarkerText(*markers.start) +
                                      "): the frame is the whole text, from its first character."
                                : "Start marker is not a character code, so the frame is the "
                                  "whole text, from its first character.",
                            {RowOf(&FormatFields::startMarker)}});
    if (!frame.stopMarker)
        problems.push_back(
            {ProblemCode::NoStopMarker,
             {},
             markers.stop ? (frame.startMarker ? "No stop marker (" + MarkerText(*markers.stop) +
                                                     ") follows the start marker"
                                               : "The text has no stop marker (" +
                                                     MarkerText(*markers.stop) + ")") +
                                ": the frame runs to the end of the text."
                          : "Stop marker is not a character code, so the frame runs to the end "
                            "of the text.",
             {RowOf(&FormatFields::stopMarker)}});
    const auto length = static_cast<std::int64_t>(frame.text.size());
    if (markers.totalLength && *markers.totalLength != length)
        problems.push_back({ProblemCode::FrameLength,
                            {},
                            "The frame has " + std::to_string(length) +
                                " characters, but Total length is " +
                                std::to_string(*markers.totalLength) + ".",
                            {RowOf(&FormatFields::totalLength)}});
}

Problem BeyondFrame(const GroupPlace& place, std::size_t frameLength) {
    const std::string caption = GroupCaption(place.group);
    const std::string end =
        frameLength == 0 ? "the frame is empty."
                         : "the frame ends at position " + std::to_string(frameLength - 1) + ".";
    return {ProblemCode::BeyondFrame,
            caption,
            caption + " takes " + PositionsText(place.first(), place.last()) + ", but " + end,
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

std::string ReadFromEndText(const FoundFrame& frame) {
    if (frame.text.empty())
        return {};
    const std::string start = MarkerName(static_cast<unsigned char>(frame.text.front()));
    const std::string ending =
        frame.stopMarker ? MarkerName(static_cast<unsigned char>(frame.text.back())) + " " + start
                         : start;
    return "read from the " + start + " that ends it, as the display sees frames that end in " +
           ending;
}

FormatReading ReadFormat(const FormatView& format, std::optional<std::string_view> frame) {
    FormatReading reading;
    reading.problems = FormatProblems(format);
    if (frame) {
        const FrameMarkers markers = MarkersOf(format);
        reading.frame = FindFrame(*frame, markers);
        MarkerProblems(*reading.frame, markers, reading.problems);
    }
    std::vector<Problem> unknown;
    for (const GroupPlace& place : format.Places()) {
        const FieldGroup group = place.group;
        GroupReading& groupReading = reading.groups.emplace_back(GroupReading{
            group, place.Used(), place.index, place.length, std::nullopt, std::nullopt});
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
        if (group != FieldGroup::Weight && *groupReading.reading == "unknown" && !picked.empty())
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
