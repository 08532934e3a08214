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
    }
    return "";
}

std::vector<Problem> FormatProblems(const FormatView& format) {
    std::vector<Problem> problems;
    ValueProblems(format, problems);
    UnitLengthProblems(format, problems);
    BeyondTotalLength(format, problems);
    Overlaps(format, problems);
    return problems;
}

std::vector<Problem> FormatProblems(const FormatFields& format) {
    return FormatProblems(FormatView(format));
}
