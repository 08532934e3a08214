#include "FormatGroups.h"

#include "ValueMeaning.h"
#include "format/FormatNumber.h"

#include <map>
#include <stdexcept>

namespace {

std::map<FieldGroup, GroupRows> RowsByGroup() {
    std::map<FieldGroup, GroupRows> byGroup;
    for (const FieldGroup group : kReadingOrder) {
        GroupRows rows{kFieldCount, kFieldCount, {}};
        for (std::size_t row = 0; row < kFieldCount; ++row) {
            if (kFieldTable[row].group != group)
                continue;
            const ValueKind kind = MeaningOf(row).kind;
            if (kind == ValueKind::Position)
                rows.index = row;
            else if (kind == ValueKind::Length)
                rows.length = row;
            else if (kind == ValueKind::Code || kind == ValueKind::UnitText)
                rows.values.push_back(row);
        }
        if (rows.index == kFieldCount || rows.length == kFieldCount)
            throw std::logic_error(std::string("no Index or Length for ") + GroupCaption(group));
        byGroup.emplace(group, std::move(rows));
    }
    return byGroup;
}

} // namespace

bool IsTwoStateGroup(FieldGroup group) {
    return group == FieldGroup::Motion || group == FieldGroup::Polarity ||
           group == FieldGroup::Overcap || group == FieldGroup::CenterZero;
}

const GroupRows& RowsOf(FieldGroup group) {
    static const std::map<FieldGroup, GroupRows> byGroup = RowsByGroup();
    return byGroup.at(group);
}

std::size_t RowOf(std::string FormatFields::*member) {
    for (std::size_t row = 0; row < kFieldCount; ++row)
        if (kFieldTable[row].text == member)
            return row;
    throw std::logic_error("a text value without a row");
}

CoreText PositionsText(std::int64_t first, std::int64_t last) {
    if (first == last)
        return {PELORIN_TEXT("Values", "position %1"), {Literal(first)}};
    return {PELORIN_TEXT("Values", "positions %1 to %2"), {Literal(first), Literal(last)}};
}
