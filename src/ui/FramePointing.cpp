#include "FramePointing.h"

#include "EntryValidator.h"
#include "format/FieldTable.h"
#include "reading/FrameText.h"
#include "reading/ValueMeaning.h"
#include "text/Latin1Text.h"

namespace {

bool DigitsOnly(const FieldRow& row) {
    return row.entry == FieldEntry::Digits;
}

std::string Quoted(const std::string& value) {
    return "\"" + FrameDisplayForm(value) + "\"";
}

// Why the box of the row would not take the whole value; empty when it would.
std::string Refusal(std::size_t row, const std::string& value) {
    const FieldRow& field = kFieldTable[row];
    const QString text = FromLatin1Text(value);
    const auto edit = JudgeEntryEdit(QString(), text, static_cast<int>(text.size()), field.maxChars,
                                     DigitsOnly(field));
    if (edit && edit->text == text)
        return {};
    if (!edit) {
        for (const char c : value) {
            const QString one = FromLatin1Text(std::string(1, c));
            if (!JudgeEntryEdit(QString(), one, 1, field.maxChars, DigitsOnly(field)))
                return FieldName(row) + " does not take " +
                       CharacterName(static_cast<unsigned char>(c)) + ".";
        }
    }
    return FieldName(row) + " takes at most " + std::to_string(field.maxChars) +
           (field.maxChars == 1 ? " character, and " : " characters, and ") + Quoted(value) +
           " has " + std::to_string(value.size()) + ".";
}

} // namespace

PointingResult SetPointedValues(FormatFields& format, const PointedValues& values) {
    for (const auto& [row, value] : values) {
        if (const std::string why = Refusal(row, value); !why.empty())
            return {false, FromLatin1Text("Not set: " + why)};
    }
    std::string done = "Set ";
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto& [row, value] = values[i];
        format.*kFieldTable[row].text = value;
        if (i > 0)
            done += i + 1 == values.size() ? " and " : ", ";
        done += FieldName(row) + " to " + Quoted(value);
    }
    return {true, FromLatin1Text(done + ".")};
}
