#include "DefaultFormat.h"

namespace {

template <FieldFill kFill, typename Stored, typename Value>
constexpr void PutDefault(Stored& stored, Value value) {
    if constexpr (kFill == FieldFill::ModeLength)
        stored = static_cast<Stored>(stored | value);
    else if constexpr (kFill == FieldFill::NoCase)
        stored = static_cast<Stored>(stored | (value ? kNoCaseBit : 0));
    else
        stored = static_cast<Stored>(value);
}

constexpr DefaultFormat BuiltIn() {
    DefaultFormat record{};
#define PELORIN_PUT_DEFAULT(fill, member, recordMember, row, group, label, control, maxChars,      \
                            entry, value)                                                          \
    PutDefault<FieldFill::fill>(record.recordMember, value);
    PELORIN_FORMAT_FIELDS(PELORIN_PUT_DEFAULT)
#undef PELORIN_PUT_DEFAULT
    return record;
}

} // namespace

const DefaultFormat kDefaultFormat = BuiltIn();
