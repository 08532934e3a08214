#pragma once

#include "coretext/CoreText.h"
#include "format/FieldTable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The seven groups as a reading lists them.
inline constexpr std::array<FieldGroup, 7> kReadingOrder = {
    FieldGroup::Motion, FieldGroup::Polarity, FieldGroup::Overcap, FieldGroup::CenterZero,
    FieldGroup::Mode,   FieldGroup::Weight,   FieldGroup::Units};

// Motion, Polarity, Overcap and CenterZero: one character read as one of two states. They may
// share a status character.
bool IsTwoStateGroup(FieldGroup group);

// The field table rows of a group: its Index, its Length, and the codes or unit texts a frame is
// compared with, in table order (Flag On, Flag Off; Negative, Positive; Gross, Net, Tare; the
// seven unit texts; none for Weight).
struct GroupRows {
    std::size_t index;
    std::size_t length;
    std::vector<std::size_t> values;
};

const GroupRows& RowsOf(FieldGroup group);

// The field table row of a text value.
std::size_t RowOf(std::string FormatFields::*member);

// Where a group sits in the frame (FormatView gives it). It is used when its Index is a number
// and its Length a number above 0; it then covers positions first() to last().
struct GroupPlace {
    FieldGroup group;
    std::optional<std::int64_t> index;
    std::optional<std::int64_t> length;

    bool Used() const { return index && length && *length > 0; }
    std::int64_t first() const { return *index; }
    std::int64_t last() const { return *index + *length - 1; }
};

// "position 4" or "positions 6 to 15".
CoreText PositionsText(std::int64_t first, std::int64_t last);
