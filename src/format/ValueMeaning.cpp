#include "ValueMeaning.h"

#include "FormatGroups.h"
#include "FormatNumber.h"
#include "FrameText.h"

#include <array>
#include <iterator>
#include <stdexcept>

namespace {

using F = FormatFields;
using K = ValueKind;

struct Entry {
    std::string F::*text;
    std::int32_t F::*flag;
    ValueMeaning meaning;
};

constexpr Entry T(std::string F::*member, K kind, const char* reads, const char* meaning) {
    return {member, nullptr, {kind, reads, meaning}};
}

constexpr Entry S(std::int32_t F::*member, const char* meaning) {
    return {nullptr, member, {K::Switch, nullptr, meaning}};
}

// Keyed by member, so that the table follows the field table whatever its order.
constexpr Entry kMeanings[] = {
    T(&F::motionIndex, K::Position, nullptr,
      "the position of the motion character, counted from 0 at the start marker"),
    T(&F::motionLength, K::Length, nullptr,
      "how many characters the motion indication takes; 0 leaves Motion unused"),
    T(&F::motionFlagOn, K::Code, "on", "the code of the character that means in motion"),
    T(&F::motionFlagOff, K::Code, "off", "the code of the character that means stable"),
    T(&F::polarityIndex, K::Position, nullptr,
      "the position of the polarity character, counted from 0 at the start marker"),
    T(&F::polarityLength, K::Length, nullptr,
      "how many characters the polarity takes; 0 leaves Polarity unused"),
    T(&F::polarityNegative, K::Code, "negative",
      "the code of the character that means a negative weight"),
    T(&F::polarityPositive, K::Code, "positive",
      "the code of the character that means a positive weight"),
    T(&F::overcapIndex, K::Position, nullptr,
      "the position of the over-capacity character, counted from 0 at the start marker"),
    T(&F::overcapLength, K::Length, nullptr,
      "how many characters the over-capacity indication takes; 0 leaves Overcap unused"),
    T(&F::overcapFlagOn, K::Code, "on", "the code of the character that means over capacity"),
    T(&F::overcapFlagOff, K::Code, "off", "the code of the character that means within capacity"),
    T(&F::centerZeroIndex, K::Position, nullptr,
      "the position of the centre-of-zero character, counted from 0 at the start marker"),
    T(&F::centerZeroLength, K::Length, nullptr,
      "how many characters the centre-of-zero indication takes; 0 leaves CenterZero unused"),
    T(&F::centerZeroFlagOn, K::Code, "on",
      "the code of the character that means at the centre of zero"),
    T(&F::centerZeroFlagOff, K::Code, "off",
      "the code of the character that means away from the centre of zero"),
    T(&F::weightIndex, K::Position, nullptr,
      "the position of the first weight character, counted from 0 at the start marker"),
    T(&F::weightLength, K::Length, nullptr,
      "how many characters the weight takes, sign and decimal point included; 0 leaves "
      "Weight unused"),
    T(&F::weightDp, K::Number, nullptr,
      "a number given to the display for the decimal point, written like a code"),
    T(&F::weightSign, K::Number, nullptr,
      "a number given to the display for the sign, written like a code"),
    T(&F::modeIndex, K::Position, nullptr,
      "the position of the gross/net/tare character, counted from 0 at the start marker"),
    T(&F::modeLength, K::Length, nullptr,
      "how many characters the mode takes; 0 leaves Mode unused"),
    T(&F::modeGross, K::Code, "gross", "the code of the character that means gross weight"),
    T(&F::modeNet, K::Code, "net", "the code of the character that means net weight"),
    T(&F::modeTare, K::Code, "tare", "the code of the character that means tare weight"),
    S(&F::noCase, "when on, Gross, Net and Tare match a letter in either case"),
    T(&F::unitsIndex, K::Position, nullptr,
      "the position of the first unit character, counted from 0 at the start marker"),
    T(&F::unitsLength, K::Length, nullptr,
      "how many characters the unit text takes; 0 leaves Units unused"),
    T(&F::unitsLb, K::UnitText, "lb", "the text that stands for lb in the frame"),
    T(&F::unitsKg, K::UnitText, "kg", "the text that stands for kg in the frame"),
    T(&F::unitsTon, K::UnitText, "ton", "the text that stands for ton in the frame"),
    T(&F::unitsT, K::UnitText, "t", "the text that stands for t in the frame"),
    T(&F::unitsOz, K::UnitText, "oz", "the text that stands for oz in the frame"),
    T(&F::unitsGm, K::UnitText, "gm", "the text that stands for gm in the frame"),
    T(&F::unitsNone, K::UnitText, "None", "the text that stands for no unit in the frame"),
    T(&F::totalLength, K::Length, nullptr,
      "the frame's length in characters, start and stop marker included"),
    T(&F::startMarker, K::Code, nullptr,
      "the code of the character that opens the frame, at position 0"),
    T(&F::stopMarker, K::Code, nullptr, "the code of the character that closes the frame"),
    S(&F::suppressLeadingZeros,
      "a switch of the display that suppresses the weight's leading zeros"),
};
static_assert(std::size(kMeanings) == kFieldCount, "every value of the field list has a meaning");

// Row number to meaning, built once from the two tables.
std::array<const ValueMeaning*, kFieldCount> MeaningsByRow() {
    std::array<const ValueMeaning*, kFieldCount> byRow{};
    for (std::size_t row = 0; row < kFieldCount; ++row) {
        for (const Entry& entry : kMeanings)
            if (kFieldTable[row].IsFlag() ? entry.flag == kFieldTable[row].flag
                                          : entry.text == kFieldTable[row].text)
                byRow[row] = &entry.meaning;
        if (!byRow[row])
            throw std::logic_error(std::string("no meaning for ") + kFieldTable[row].label);
    }
    return byRow;
}

// What a code stands for: the character, or for 0 in a two-state group "any other character".
std::string CodeSuffix(const FieldRow& row, std::int64_t code) {
    const std::string character = code == 0 && IsTwoStateGroup(row.group)
                                      ? "any other character"
                                      : CharacterName(static_cast<unsigned char>(code));
    return ". " + std::to_string(code) + " = " + character;
}

} // namespace

const ValueMeaning& MeaningOf(std::size_t row) {
    static const std::array<const ValueMeaning*, kFieldCount> byRow = MeaningsByRow();
    return *byRow.at(row);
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

std::string DescribeValue(const FormatFields& format, std::size_t row) {
    const FieldRow& field = kFieldTable.at(row);
    const ValueMeaning& meaning = MeaningOf(row);
    std::string line = FieldName(row) + ": " + meaning.meaning;
    if (meaning.kind == ValueKind::Code || meaning.kind == ValueKind::Number) {
        const auto code = ParseFormatNumber(format.*field.text);
        if (code && *code <= kMaxCode)
            return line + CodeSuffix(field, *code);
    } else if (meaning.kind == ValueKind::UnitText) {
        const std::string& text = format.*field.text;
        if (text.empty())
            return line + ". Empty: never matched";
        const std::string count = text.size() == 1 ? " character" : " characters";
        return line + ". \"" + FrameDisplayForm(text) + "\", " + std::to_string(text.size()) +
               count;
    }
    return line + ".";
}
