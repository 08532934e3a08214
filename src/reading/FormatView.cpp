#include "FormatView.h"

#include "format/FormatNumber.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace {

std::array<std::optional<std::int64_t>, kFieldCount> NumbersOf(const FormatFields& format) {
    std::array<std::optional<std::int64_t>, kFieldCount> numbers;
    for (std::size_t row = 0; row < kFieldCount; ++row)
        if (kFieldTable[row].text)
            numbers[row] = ParseFormatNumber(format.*kFieldTable[row].text);
    return numbers;
}

} // namespace

FormatView::FormatView(const FormatFields& format)
    : m_fields(format), m_numbers(NumbersOf(format)) {
    for (std::size_t i = 0; i < kReadingOrder.size(); ++i) {
        const FieldGroup group = kReadingOrder[i];
        const GroupRows& rows = RowsOf(group);
        m_places[i] = {group, m_numbers[rows.index], m_numbers[rows.length]};
    }
}

std::optional<std::int64_t> FormatView::Number(std::string FormatFields::*member) const {
    return Number(RowOf(member));
}

std::optional<int> FormatView::Code(std::size_t row) const {
    const auto value = Number(row);
    if (!value || *value > kMaxCode)
        return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<int> FormatView::Code(std::string FormatFields::*member) const {
    return Code(RowOf(member));
}

const std::vector<Problem>& FormatView::Problems() const {
    if (!m_problems)
        m_problems = FormatProblems(*this);
    return *m_problems;
}

const GroupPlace& FormatView::Place(FieldGroup group) const {
    const auto found = std::find(kReadingOrder.begin(), kReadingOrder.end(), group);
    if (found == kReadingOrder.end())
        throw std::logic_error("a place asked of no group");
    return m_places[static_cast<std::size_t>(std::distance(kReadingOrder.begin(), found))];
}
