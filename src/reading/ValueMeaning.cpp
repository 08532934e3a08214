#include "ValueMeaning.h"

#include "FormatGroups.h"
#include "FormatView.h"
#include "FrameText.h"
#include "format/FieldListOrder.h"
#include "format/FormatNumber.h"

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
CoreText CodeCharacter(const FieldRow& row, std::int64_t code) {
    return code == 0 && IsTwoStateGroup(row.group)
               ? CoreText(PELORIN_TEXT("Values", "any other character"))
               : CharacterNameText(static_cast<unsigned char>(code));
}

} // namespace

const ValueMeaning& MeaningOf(std::size_t row) {
    return kMeaningByRow.at(row);
}

const char* ReadingContext(FieldGroup group, const std::string& reading) {
    if (reading != "on" && reading != "off")
        return "Readings";
    switch (group) {
    case FieldGroup::Motion:
        return "MotionReadings";
    case FieldGroup::Overcap:
        return "OvercapReadings";
    case FieldGroup::CenterZero:
        return "CenterZeroReadings";
    default:
        return "Readings";
    }
}

CoreText FieldNameText(std::size_t row) {
    const FieldRow& field = kFieldTable.at(row);
    // A check box caption may break its line; a name is one line.
    const CoreText label =
        CoreText(TextSource{"MainWindow", field.label}).Finished(CoreText::Finish::OneLine);
    // Flags go by their check box captions alone.
    if (field.group == FieldGroup::None || field.IsFlag())
        return label;
    return CoreText::Joined("%1 %2", {GroupCaptionText(field.group), label});
}

std::string FieldName(std::size_t row) {
    return FieldNameText(row).English();
}

CoreText DescribeValue(const FormatView& format, std::size_t row) {
    const FieldRow& field = kFieldTable.at(row);
    const ValueMeaning& meaning = MeaningOf(row);
    const CoreText name = FieldNameText(row);
    CoreText words(TextSource{"MainWindow", meaning.meaning});
    // A two-state group reads any character its other code does not match as the state of a 0.
    if (meaning.kind == ValueKind::Code && IsTwoStateGroup(field.group))
        words = {PELORIN_TEXT("Values", "%1; 0 means any other character"), {words}};
    if (meaning.kind == ValueKind::Code || meaning.kind == ValueKind::Number) {
        if (const auto code = format.Code(row))
            return {PELORIN_TEXT("Values", "%1: %2. %3 = %4"),
                    {name, words, Literal(*code), CodeCharacter(field, *code)}};
    } else if (meaning.kind == ValueKind::UnitText) {
        const std::string& text = format.Fields().*field.text;
        if (text.empty())
            return {PELORIN_TEXT("Values", "%1: %2. Empty: never matched"), {name, words}};
        const CoreText shown = Literal(FrameDisplayForm(text));
        return CoreText::Counted(PELORIN_COUNTED("Values", "%1: %2. \"%3\", %n characters",
                                                 "%1: %2. \"%3\", %n character"),
                                 static_cast<int>(text.size()), {name, words, shown});
    }
    return {PELORIN_TEXT("Values", "%1: %2."), {name, words}};
}

CoreText DescribeValue(const FormatFields& format, std::size_t row) {
    return DescribeValue(FormatView(format), row);
}
