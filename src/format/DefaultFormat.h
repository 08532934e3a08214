#pragma once

#include "FieldList.h"

#include <cstdint>

// The built-in format in its compact record form, declared by the field list. The members stand
// in the order of the values of a format message, not in FormatFields order; every 8-bit member
// is signed except the byte that carries Mode Length (low 7 bits) and NoCase (bit 7).
struct DefaultFormat {
#define PELORIN_RECORD_MEMBER_Number(record) std::int8_t record;
#define PELORIN_RECORD_MEMBER_ModeLength(record) std::uint8_t record;
#define PELORIN_RECORD_MEMBER_NoCase(record) // shares the Mode Length byte
#define PELORIN_RECORD_MEMBER_Text(record) const char* record;
#define PELORIN_RECORD_MEMBER_Flag(record) std::int32_t record;
#define PELORIN_DECLARE_RECORD_MEMBER(fill, member, record, row, group, label, control, maxChars,  \
                                      entry, value, kind, reads, meaning)                          \
    PELORIN_RECORD_MEMBER_##fill(record)
    PELORIN_FORMAT_FIELDS(PELORIN_DECLARE_RECORD_MEMBER)
#undef PELORIN_DECLARE_RECORD_MEMBER
#undef PELORIN_RECORD_MEMBER_Flag
#undef PELORIN_RECORD_MEMBER_Text
#undef PELORIN_RECORD_MEMBER_NoCase
#undef PELORIN_RECORD_MEMBER_ModeLength
#undef PELORIN_RECORD_MEMBER_Number
};

// The record from which every new main window is filled.
extern const DefaultFormat kDefaultFormat;
