#pragma once

#include "FieldList.h"

#include <cstdint>
#include <string>

struct DefaultFormat;

// The values of one display format, declared by the field list; the field table gives the order
// in which the main window exchanges them with its controls. Texts are 8-bit (one byte a
// character) and unbounded here: the entry limits are rules of the window, and a format file may
// bring any length. A new one has every text empty and both flags 0.
struct FormatFields {
#define PELORIN_FIELD_VALUE_Number std::string
#define PELORIN_FIELD_VALUE_ModeLength std::string
#define PELORIN_FIELD_VALUE_Text std::string
#define PELORIN_FIELD_VALUE_NoCase std::int32_t
#define PELORIN_FIELD_VALUE_Flag std::int32_t
#define PELORIN_DECLARE_FIELD(fill, member, record, row, group, label, control, maxChars, entry,   \
                              value, kind, reads, meaning)                                         \
    PELORIN_FIELD_VALUE_##fill member{};
    PELORIN_FORMAT_FIELDS(PELORIN_DECLARE_FIELD)
#undef PELORIN_DECLARE_FIELD
#undef PELORIN_FIELD_VALUE_Flag
#undef PELORIN_FIELD_VALUE_NoCase
#undef PELORIN_FIELD_VALUE_Text
#undef PELORIN_FIELD_VALUE_ModeLength
#undef PELORIN_FIELD_VALUE_Number

    // Replaces every value with the one the record gives.
    void SetFromRecord(const DefaultFormat& record);

    bool operator==(const FormatFields& other) const;
    bool operator!=(const FormatFields& other) const {
        return !(*this == other);
    }
};
