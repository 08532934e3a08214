#pragma once

#include "coretext/CoreText.h"
#include "FormatFields.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

enum class FieldGroup { Motion, Polarity, Overcap, CenterZero, Weight, Mode, Units, None };

// What the main window's box accepts when typed: digits only, any character, or a check box.
enum class FieldEntry { Digits, Any, Flag };

// One row of the field table: where a value lives in the window and in FormatFields, and its
// entry rule. A row describes either a text (text != nullptr) or a flag. The defaults are the
// built-in record's (DefaultFormat), as SetFromRecord fills them.
struct FieldRow {
    FieldGroup group;
    const char* label;
    int control;
    int maxChars; // 0 for a flag
    FieldEntry entry;
    std::string FormatFields::*text;
    std::int32_t FormatFields::*flag;

    bool IsFlag() const { return entry == FieldEntry::Flag; }
};

#define PELORIN_COUNT_FIELD(...) +1
inline constexpr std::size_t kFieldCount = 0 PELORIN_FORMAT_FIELDS(PELORIN_COUNT_FIELD);
#undef PELORIN_COUNT_FIELD

// Every value of the field list in FormatFields order, which is also the order of the window's
// data exchange.
extern const std::array<FieldRow, kFieldCount> kFieldTable;

// The caption of a group box: "Motion", ..., "Units"; empty for FieldGroup::None.
const char* GroupCaption(FieldGroup group);
// The caption as a text to translate, for a sentence or a window.
CoreText GroupCaptionText(FieldGroup group);
