#include "FormatFields.h"

#include "DefaultFormat.h"
#include "FieldTable.h"

#include <string>

namespace {

template <FieldFill kFill, typename Value, typename Stored>
void FillFromRecord(Value& value, Stored stored) {
    // std::to_string of a signed value is printf's "%d": no padding, a minus sign when negative.
    if constexpr (kFill == FieldFill::Number)
        value = std::to_string(stored);
    else if constexpr (kFill == FieldFill::ModeLength)
        value = std::to_string(stored & kModeLengthMask);
    else if constexpr (kFill == FieldFill::NoCase)
        value = (stored & kNoCaseBit) ? 1 : 0;
    else
        value = stored;
}

} // namespace

void FormatFields::SetFromRecord(const DefaultFormat& r) {
#define PELORIN_FILL_FIELD(fill, member, record, row, group, label, control, maxChars, entry,      \
                           value, kind, reads, meaning)                                            \
    FillFromRecord<FieldFill::fill>(member, r.record);
    PELORIN_FORMAT_FIELDS(PELORIN_FILL_FIELD)
#undef PELORIN_FILL_FIELD
}

bool FormatFields::operator==(const FormatFields& other) const {
    for (const FieldRow& row : kFieldTable) {
        if (row.IsFlag() ? this->*row.flag != other.*row.flag : this->*row.text != other.*row.text)
            return false;
    }
    return true;
}
