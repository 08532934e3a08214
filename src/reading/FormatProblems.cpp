#include "FormatProblems.h"

#include "FormatGroups.h"
#include "FormatView.h"
#include "FrameText.h"
#include "ValueMeaning.h"
#include "format/FormatNumber.h"

#include <algorithm>

namespace {

CoreText Shown(const std::string& text) {
    return Literal(FrameDisplayForm(text));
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
        const auto value = format.Number(row);
        const bool tooLarge =
            value && (kind == ValueKind::Code || kind == ValueKind::Number) && *value > kMaxCode;
        if (value && !tooLarge)
            continue;
        // A value's name is built only for a problem that names it.
        const CoreText name = FieldNameText(row);
        if (!value) {
            problems.push_back(
                {ProblemCode::NotANumber,
                 name,
                 text.empty()
                     ? CoreText(
                           PELORIN_TEXT("Problems", "%1 is empty: write a number, digits 0 to 9."),
                           {name})
                     : CoreText(PELORIN_TEXT("Problems",
                                             "%1 \"%2\" is not a number: write digits 0 "
                                             "to 9 only, with no sign or blank."),
                                {name, Shown(text)}),
                 {row}});
        } else {
            problems.push_back({ProblemCode::CodeOutOfRange,
                                name,
                                {PELORIN_TEXT("Problems", "%1 is %2, above 255: a code stands for "
                                                          "one character, 0 to 255."),
                                 {name, Literal(text)}},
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
        const CoreText name = FieldNameText(row);
        problems.push_back(
            {ProblemCode::UnitLength,
             name,
             CoreText::Counted(
                 PELORIN_COUNTED("Problems", "%1 \"%2\" has %n characters, but Units Length is %3.",
                                 "%1 \"%2\" has %n character, but Units Length is %3."),
                 static_cast<int>(text.size()), {name, Shown(text), Literal(*length)}),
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
        const CoreText caption = GroupCaptionText(place.group);
        const CoreText taken = PositionsText(place.first(), place.last());
        problems.push_back(
            {ProblemCode::BeyondTotalLength, caption,
             *total == 0
                 ? CoreText(PELORIN_TEXT("Problems", "%1 takes %2, but Total length is 0."),
                            {caption, taken})
                 : CoreText(
                       PELORIN_TEXT("Problems",
                                    "%1 takes %2, but Total length %3 ends the frame at %4."),
                       {caption, taken, Literal(*total), PositionsText(*total - 1, *total - 1)}),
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
            const CoreText caption = GroupCaptionText(first.group);
            problems.push_back(
                {ProblemCode::Overlap,
                 caption,
                 {PELORIN_TEXT("Problems", "%1 (%2) and %3 (%4) share %5."),
                  {caption, PositionsText(first.first(), first.last()),
                   GroupCaptionText(second.group), PositionsText(second.first(), second.last()),
                   PositionsText(from, to)}},
                 rows});
        }
    }
}

// "77 = 'M'"; in a two-state group 0 is "any other character".
CoreText CodeText(const FormatView& format, std::size_t row) {
    const int code = *format.Code(row);
    return CoreText::Joined(
        "%1 = %2", {Literal(code), code == 0 && IsTwoStateGroup(kFieldTable[row].group)
                                       ? CoreText(PELORIN_TEXT("Values", "any other character"))
                                       : CharacterNameText(static_cast<unsigned char>(code))});
}

// What a matching code reads as ("on", "gross"), as a word of a sentence.
CoreText ReadsText(std::size_t row) {
    return CoreText(TextSource{ReadingContext(kFieldTable[row].group, MeaningOf(row).reads),
                               MeaningOf(row).reads});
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
                const CoreText caption = GroupCaptionText(place.group);
                const CoreText firstName = FieldNameText(rows[a]);
                const CoreText secondLabel(TextSource{"MainWindow", kFieldTable[rows[b]].label});
                problems.push_back(
                    {ProblemCode::SameCodes,
                     caption,
                     *first == *second
                         ? CoreText(PELORIN_TEXT("Problems",
                                                 "%1 and %2 are both %3: the display cannot tell "
                                                 "%4 from %5; give each the code of the character "
                                                 "that means it."),
                                    {firstName, secondLabel, CodeText(format, rows[a]),
                                     ReadsText(rows[a]), ReadsText(rows[b])})
                         : CoreText(PELORIN_TEXT("Problems",
                                                 "%1 and %2 (%3 and %4) are one letter with NoCase "
                                                 "on: the display cannot tell %5 from %6; give "
                                                 "each the code of the character that means it."),
                                    {firstName, secondLabel, CodeText(format, rows[a]),
                                     CodeText(format, rows[b]), ReadsText(rows[a]),
                                     ReadsText(rows[b])}),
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
            problems.push_back(
                {ProblemCode::SameOnCode,
                 GroupCaptionText(first.group),
                 {PELORIN_TEXT("Problems", "%1 and %2 are both %3 at %4: that one "
                                           "character would read as %5 for both "
                                           "groups; give each group its own code."),
                  {FieldNameText(firstOn), FieldNameText(secondOn), CodeText(format, firstOn),
                   PositionsText(from, from), ReadsText(firstOn)}},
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
                                FieldNameText(rows[b]),
                                {PELORIN_TEXT("Problems", "%1 \"%2\" is the text of %3 too, which "
                                                          "the display looks for first: it can "
                                                          "only ever show %4; give each unit its "
                                                          "own text."),
                                 {FieldNameText(rows[b]), Shown(text), FieldNameText(rows[a]),
                                  ReadsText(rows[a])}},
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
