#include "ValueMeaning.h"

#include "FormatGroups.h"
#include "FormatView.h"
#include "FrameText.h"
#include "format/FieldListOrder.h"

#include <array>

namespace {

constexpr ListedValue<ValueMeaning> kListed[] = {
#define PELORIN_LIST_MEANING(fill, member, record, number, group, label, control, maxChars, entry, \
                             value, kind, reads, meaning)                                          \
    {number, {ValueKind::kind, reads, meaning}},
    PELORIN_FORMAT_FIELDS(PELORIN_LIST_MEANING)
#undef PELORIN_LIST_MEANING
};

constexpr std::array<ValueMeaning, kFieldCount> kMeaningByRow = InTableOrder(kListed);

// What a code stands for: the character, or for 0 in a two-state group "any other character".
std::string CodeSuffix(const FieldRow& row, std::int64_t code) {
    const std::string character = code == 0 && IsTwoStateGroup(row.group)
                                      ? "any other character"
                                      : CharacterName(static_cast<unsigned char>(code));
    return ". " + std::to_string(code) + " = " + character;
}

} // namespace

const ValueMeaning& MeaningOf(std::size_t row) {
    return kMeaningByRow.at(row);
}

std::string FieldName(std::size_t row) {
    const FieldRow& field = kFieldTable.at(row);
    // Flags go by their check box captions alone.
    std::string name = field.group == FieldGroup::None || field.IsFlag()
                           ? std::string()
                           : std::string(GroupCaption(field.group)) + " ";
    // A check box caption may break its line; a name is one line.
    for (const char* c = field.label; *c; ++c)
        name += *c == '\r' ? ' ' : *c;
    return name;
}

std::string DescribeValue(const FormatView& format, std::size_t row) {
    const FieldRow& field = kFieldTable.at(row);
    const ValueMeaning& meaning = MeaningOf(row);
    std::string line = FieldName(row) + ": " + meaning.meaning;
    // A two-state group reads any character its other code does not match as the state of a 0.
    if (meaning.kind == ValueKind::Code && IsTwoStateGroup(field.group))
        line += "; 0 means any other character";
    if (meaning.kind == ValueKind::Code || meaning.kind == ValueKind::Number) {
        if (const auto code = format.Code(row))
            return line + CodeSuffix(field, *code);
    } else if (meaning.kind == ValueKind::UnitText) {
        const std::string& text = format.Fields().*field.text;
        if (text.empty())
            return line + ". Empty: never matched";
        const std::string count = text.size() == 1 ? " character" : " characters";
        return line + ". \"" + FrameDisplayForm(text) + "\", " + std::to_string(text.size()) +
               count;
    }
    return line + ".";
}

std::string DescribeValue(const FormatFields& format, std::size_t row) {
    return DescribeValue(FormatView(format), row);
}
