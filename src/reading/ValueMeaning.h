#pragma once

#include "format/FieldTable.h"

#include <cstddef>
#include <string>

class FormatView;

// What each value of a format holds, as this system reads it against an instrument's frame.
// Positions count from 0 at the start marker.

enum class ValueKind {
    Position, // an Index
    Length,   // a group's Length, or Total length
    Code,     // the decimal code of a character: flags, polarity, mode, markers
    Number,   // Dp and Sign: numbers in the same decimal form as codes, not interpreted
    UnitText, // one of the seven unit texts
    Switch    // a check box
};

struct ValueMeaning {
    ValueKind kind;
    const char* reads;   // the reading a matching frame character or text gives, or nullptr
    const char* meaning; // what the value holds, in words
};

// The meaning of a field table row.
const ValueMeaning& MeaningOf(std::size_t row);

// The translation context of a group's reading ("on", "gross", "unknown"): a flag group's on and
// off have one of their own ("MotionReadings"), since the trade says "in motion" and "stable" for
// them, not "on" and "off"; every other reading is "Readings". The reading itself stays the
// English word, as JSON writes it.
const char* ReadingContext(FieldGroup group, const std::string& reading);

// The value's name: group caption and label ("Motion Flag On", "Units lb"), or the label alone
// outside the groups and for the flags ("Total length", "NoCase").
CoreText FieldNameText(std::size_t row);
std::string FieldName(std::size_t row); // in English, as JSON and the logic use it

// One line for a tool tip: name, meaning and what the current value stands for, e.g.
// "Motion Flag On: the code of the character that means in motion; 0 means any other character.
// 77 = 'M'".
CoreText DescribeValue(const FormatView& format, std::size_t row);
CoreText DescribeValue(const FormatFields& format, std::size_t row);
