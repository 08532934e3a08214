#include "FieldTable.h"
#include "FieldListOrder.h"

namespace {

using F = FormatFields;

constexpr FieldRow Row(FieldGroup group, const char* label, int control, int maxChars,
                       FieldEntry entry, std::string F::*text) {
    return {group, label, control, maxChars, entry, text, nullptr};
}

constexpr FieldRow Row(FieldGroup group, const char* label, int control, int maxChars,
                       FieldEntry entry, std::int32_t F::*flag) {
    return {group, label, control, maxChars, entry, nullptr, flag};
}

constexpr ListedValue<FieldRow> kListed[] = {
#define PELORIN_LIST_ROW(fill, member, record, number, group, label, control, maxChars, entry,     \
                         value, kind, reads, meaning)                                              \
    {number, Row(FieldGroup::group, label, control, maxChars, FieldEntry::entry, &F::member)},
    PELORIN_FORMAT_FIELDS(PELORIN_LIST_ROW)
#undef PELORIN_LIST_ROW
};

// The numbers run from 1 to the count, each once, so that every table row is filled.
constexpr bool NumbersCoverTheTable() {
    bool taken[kFieldCount] = {};
    for (const ListedValue<FieldRow>& listed : kListed) {
        if (listed.number < 1 || listed.number > kFieldCount || taken[listed.number - 1])
            return false;
        taken[listed.number - 1] = true;
    }
    return true;
}
static_assert(NumbersCoverTheTable(), "the field list numbers each table row once");

} // namespace

const std::array<FieldRow, kFieldCount> kFieldTable = InTableOrder(kListed);

const char* GroupCaption(FieldGroup group) {
    switch (group) {
    case FieldGroup::Motion:
        return PELORIN_NOOP("MainWindow", "Motion");
    case FieldGroup::Polarity:
        return PELORIN_NOOP("MainWindow", "Polarity");
    case FieldGroup::Overcap:
        return PELORIN_NOOP("MainWindow", "Overcap");
    case FieldGroup::CenterZero:
        return PELORIN_NOOP("MainWindow", "CenterZero");
    case FieldGroup::Weight:
        return PELORIN_NOOP("MainWindow", "Weight");
    case FieldGroup::Mode:
        return PELORIN_NOOP("MainWindow", "Mode");
    case FieldGroup::Units:
        return PELORIN_NOOP("MainWindow", "Units");
    case FieldGroup::None:
        return "";
    }
    return "";
}

CoreText GroupCaptionText(FieldGroup group) {
    return CoreText(TextSource{"MainWindow", GroupCaption(group)});
}
