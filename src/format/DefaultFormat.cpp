#include "DefaultFormat.h"

#include <cstdint>
#include <limits>

namespace {

// Whether a default fits where the record holds it, so that no value is cut short unseen.
template <FieldFill kFill, typename Value> constexpr bool DefaultFits(Value value) {
    if constexpr (kFill == FieldFill::Number)
        return value >= std::numeric_limits<std::int8_t>::min() &&
               value <= std::numeric_limits<std::int8_t>::max();
    else if constexpr (kFill == FieldFill::ModeLength)
        return value >= 0 && value <= kModeLengthMask;
    else if constexpr (kFill == FieldFill::NoCase)
        return value == 0 || value == 1;
    else
        return true;
}

#define PELORIN_CHECK_DEFAULT(fill, member, record, row, group, label, control, maxChars, entry,   \
                              value, kind, reads, meaning)                                         \
    static_assert(DefaultFits<FieldFill::fill>(value), "the default of " #member " does not fit");
PELORIN_FORMAT_FIELDS(PELORIN_CHECK_DEFAULT)
#undef PELORIN_CHECK_DEFAULT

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
                            entry, value, kind, reads, meaning)                                    \
    PutDefault<FieldFill::fill>(record.recordMember, value);
    PELORIN_FORMAT_FIELDS(PELORIN_PUT_DEFAULT)
#undef PELORIN_PUT_DEFAULT
    return record;
}

} // namespace

const DefaultFormat kDefaultFormat = BuiltIn();
