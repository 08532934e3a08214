#include "FormatProblems.h"

#include "FormatGroups.h"
#include "FormatView.h"
#include "FrameText.h"
#include "ValueMeaning.h"
#include "format/FormatNumber.h"

#include <algorithm>

namespace {

std::string Quoted(const std::string& text) {
    return "\"" + FrameDisplayForm(text) + "\"";
}

bool IsNumberKind(ValueKind kind) {
    return kind == ValueKind::Position || kind == ValueKind::Length || kind == ValueKind::Code ||
           kind == ValueKind::Number;
}

void ValueProblems(const FormatView& format, std::vector<Problem>& problems) {
    for (std::size_t row = 0; row < kFieldCount; ++row) {
        const ValueKind kind = MeaningOf(row).kind;
        if (!IsNumberKind(kind))
            continue;
        const std::string& text = format.Fields().*kFieldTable[row].text;
        const std::string name = FieldName(row);
        const auto value = format.Number(row);
        if (!value) {
            problems.push_back(
                {ProblemCode::NotANumber,
                 name,
                 text.empty() ? name + " is empty: write a number, digits 0 to 9."
                              : name + " " + Quoted(text) +
                                    " is not a number: write digits 0 to 9 only, with no sign "
                                    "or blank.",
                 {row}});
        } else if ((kind == ValueKind::Code || kind == ValueKind::Number) && *value > kMaxCode) {
            problems.push_back(
                {ProblemCode::CodeOutOfRange,
                 name,
                 name + " is " + text + ", above 255: a code stands for one character, 0 to 255.",
                 {row}});
        }
    }
}

void UnitLengthProblems(const FormatView& format, std::vector<Problem>& problems) {
    const GroupRows& rows = RowsOf(FieldGroup::Units);
    const auto length = format.Number(rows.length);
    // Units Length 0 leaves the unit texts unused, so their lengths do not matter.
    if (!length || *length == 0)
        return;
    for (const std::size_t row : rows.values) {
        const std::string& text = format.Fields().*kFieldTable[row].text;
        if (text.empty() || static_cast<std::int64_t>(text.size()) == *length)
            continue;
        const std::string name = FieldName(row);
        problems.push_back({ProblemCode::UnitLength,
                            name,
                            name + " " + Quoted(text) + " has " + std::to_string(text.size()) +
                                " characters, but Units Length is " + std::to_string(*length) + ".",
                            {std::min(row, rows.length), std::max(row, rows.length)}});
    }
}

std::vector<std::size_t> PlaceRows(FieldGroup group) {
    const GroupRows& rows = RowsOf(group);
    return {rows.index, rows.length};
}

void BeyondTotalLength(const FormatView& format, std::vector<Problem>& problems) {
    const auto total = format.Number(&FormatFields::totalLength);
    if (!total)
        return;
    for (const GroupPlace& place : format.Places()) {
        if (!place.Used() || place.last() < *total)
            continue;
        std::vector<std::size_t> rows = PlaceRows(place.group);
        rows.push_back(RowOf(&FormatFields::totalLength));
        std::sort(rows.begin(), rows.end());
        const std::string caption = GroupCaption(place.group);
        const std::string room = *total == 0 ? "is 0"
                                             : std::to_string(*total) + " ends the frame at " +
                                                   PositionsText(*total - 1, *total - 1);
        problems.push_back({ProblemCode::BeyondTotalLength, caption,
                            caption + " takes " + PositionsText(place.first(), place.last()) +
                                ", but Total length " + room + ".",
                            rows});
    }
}

void Overlaps(const FormatView& format, std::vector<Problem>& problems) {
    const auto& places = format.Places();
    for (std::size_t a = 0; a < places.size(); ++a) {
        for (std::size_t b = a + 1; b < places.size(); ++b) {
            const GroupPlace& first = places[a];
            const GroupPlace& second = places[b];
            if (!first.Used() || !second.Used())
                continue;
            if (IsTwoStateGroup(first.group) && IsTwoStateGroup(second.group))
                continue;
            const std::int64_t from = std::max(first.first(), second.first());
            const std::int64_t to = std::min(first.last(), second.last());
            if (from > to)
                continue;
            std::vector<std::size_t> rows = PlaceRows(first.group);
            const std::vector<std::size_t> more = PlaceRows(second.group);
            rows.insert(rows.end(), more.begin(), more.end());
            std::sort(rows.begin(), rows.end());
            const std::string caption = GroupCaption(first.group);
            problems.push_back({ProblemCode::Overlap, caption,
                                caption + " (" + PositionsText(first.first(), first.last()) +
                                    ") and " + GroupCaption(second.group) + " (" +
                                    PositionsText(second.first(), second.last()) + ") share " +
                                    PositionsText(from, to) + ".",
                                rows});
        }
    }
}

// "77 = 'M'"; in a two-state group 0 is "any other character".
std::string CodeText(const FormatView& format, std::size_t row) {
    const int code = *format.Code(row);
    return std::to_string(code) + " = " +
           (code == 0 && IsTwoStateGroup(kFieldTable[row].group)
                ? "any other character"
                : CharacterName(static_cast<unsigned char>(code)));
}

// With NoCase on, Mode's codes match a letter in either case.
int ModeFold(int code, bool noCase) {
    return noCase && code >= 'A' && code <= 'Z' ? code - 'A' + 'a' : code;
}

// Two codes of one group that the display cannot tell apart: Flag On and Flag Off, Negative and
// Positive, two of Gross, Net and Tare.
void SameCodes(const FormatView& format, std::vector<Problem>& problems) {
    const bool noCase = format.Fields().noCase != 0;
    for (const GroupPlace& place : format.Places()) {
        if (!place.Used() || place.group == FieldGroup::Weight || place.group == FieldGroup::Units)
            continue;
        const std::vector<std::size_t>& rows = RowsOf(place.group).values;
        const bool mode = place.group == FieldGroup::Mode;
        for (std::size_t a = 0; a < rows.size(); ++a) {
            for (std::size_t b = a + 1; b < rows.size(); ++b) {
                const auto first = format.Code(rows[a]);
                const auto second = format.Code(rows[b]);
                if (!first || !second ||
                    (mode ? ModeFold(*first, noCase) != ModeFold(*second, noCase)
                          : *first != *second))
                    continue;
                const std::string caption = GroupCaption(place.group);
                const std::string alike = *first == *second
                                              ? " are both " + CodeText(format, rows[a])
                                              : " (" + CodeText(format, rows[a]) + " and " +
                                                    CodeText(format, rows[b]) +
                                                    ") are one letter with NoCase on";
                problems.push_back({ProblemCode::SameCodes,
                                    caption,
                                    FieldName(rows[a]) + " and " + kFieldTable[rows[b]].label +
                                        alike + ": the display cannot tell " +
                                        MeaningOf(rows[a]).reads + " from " +
                                        MeaningOf(rows[b]).reads +
                                        "; give each the code of the character that means it.",
                                    {rows[a], rows[b]}});
            }
        }
    }
}

// Two-state groups may share a character, each with its own codes; one Flag On for two groups
// on one position would turn both on at once.
void SameOnCodes(const FormatView& format, std::vector<Problem>& problems) {
    const auto& places = format.Places();
    for (std::size_t a = 0; a < places.size(); ++a) {
        for (std::size_t b = a + 1; b < places.size(); ++b) {
            const GroupPlace& first = places[a];
            const GroupPlace& second = places[b];
            if (!IsTwoStateGroup(first.group) || !IsTwoStateGroup(second.group) || !first.Used() ||
                !second.Used())
                continue;
            const std::int64_t from = std::max(first.first(), second.first());
            if (from > std::min(first.last(), second.last()))
                continue;
            const std::size_t firstOn = RowsOf(first.group).values.at(0);
            const std::size_t secondOn = RowsOf(second.group).values.at(0);
            const auto code = format.Code(firstOn);
            if (!code || *code == 0 || format.Code(secondOn) != code)
                continue;
            problems.push_back({ProblemCode::SameOnCode,
                                GroupCaption(first.group),
                                FieldName(firstOn) + " and " + FieldName(secondOn) + " are both " +
                                    CodeText(format, firstOn) + " at " + PositionsText(from, from) +
                                    ": that one character would read as " +
                                    MeaningOf(firstOn).reads +
                                    " for both groups; give each group its own code.",
                                {std::min(firstOn, secondOn), std::max(firstOn, secondOn)}});
        }
    }
}

// The display finds a unit by the first box, in table order, whose text the frame holds.
void SameUnitTexts(const FormatView& format, std::vector<Problem>& problems) {
    if (!format.Place(FieldGroup::Units).Used())
        return;
    const std::vector<std::size_t>& rows = RowsOf(FieldGroup::Units).values;
    for (std::size_t b = 1; b < rows.size(); ++b) {
        const std::string& text = format.Fields().*kFieldTable[rows[b]].text;
        if (text.empty())
            continue;
        for (std::size_t a = 0; a < b; ++a) {
            if (format.Fields().*kFieldTable[rows[a]].text != text)
                continue;
            problems.push_back({ProblemCode::SameUnitText,
                                FieldName(rows[b]),
                                FieldName(rows[b]) + " " + Quoted(text) + " is the text of " +
                                    FieldName(rows[a]) +
                                    " too, which the display looks for first: it can only "
                                    "ever show " +
                                    MeaningOf(rows[a]).reads + "; give each unit its own text.",
                                {rows[a], rows[b]}});
            break;
        }
    }
}

} // namespace

const char* ProblemCodeText(ProblemCode code) {
    switch (code) {
    case ProblemCode::NotANumber:
        return "not-a-number";
    case ProblemCode::CodeOutOfRange:
        return "code-out-of-range";
    case ProblemCode::BeyondTotalLength:
        return "beyond-total-length";
    case ProblemCode::Overlap:
        return "overlap";
    case ProblemCode::UnitLength:
        return "unit-length";
    case ProblemCode::SameCodes:
        return "same-codes";
    case ProblemCode::SameOnCode:
        return "same-on-code";
    case ProblemCode::SameUnitText:
        return "same-unit-text";
    case ProblemCode::NoStartMarker:
        return "no-start-marker";
    case ProblemCode::NoStopMarker:
        return "no-stop-marker";
    case ProblemCode::FrameLength:
        return "frame-length";
    case ProblemCode::BeyondFrame:
        return "beyond-frame";
    case ProblemCode::UnknownFlag:
        return "unknown-flag";
    case ProblemCode::UnknownMode:
        return "unknown-mode";
    case ProblemCode::UnknownUnit:
        return "unknown-unit";
    case ProblemCode::WeightNotNumber:
        return "weight-not-number";
    case ProblemCode::FrameLengthsVary:
        return "frame-lengths-vary";
    }
    return "";
}

std::vector<Problem> FormatProblems(const FormatView& format) {
    std::vector<Problem> problems;
    ValueProblems(format, problems);
    UnitLengthProblems(format, problems);
    BeyondTotalLength(format, problems);
    Overlaps(format, problems);
    SameCodes(format, problems);
    SameOnCodes(format, problems);
    SameUnitTexts(format, problems);
    return problems;
}

std::vector<Problem> FormatProblems(const FormatFields& format) {
    return FormatProblems(FormatView(format));
}
