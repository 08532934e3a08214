#pragma once

#include "FormatGroups.h"
#include "FormatProblems.h"
#include "format/FormatFields.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A format as its readers use it, built once from its texts: each text value as a number, or
// nothing where it is not one, and each group's place in the frame. FormatFields stays text, as
// files and the message hold it; whatever reads a number out of a format reads it here, so the
// texts are parsed once however many readers look.
class FormatView {
public:
    explicit FormatView(const FormatFields& format);

    const FormatFields& Fields() const { return m_fields; }

    // The value of a field table row as a number; nothing for a text that is not one and for a
    // flag.
    std::optional<std::int64_t> Number(std::size_t row) const { return m_numbers.at(row); }
    std::optional<std::int64_t> Number(std::string FormatFields::*member) const;

    // The value as a character code, 0 to 255; nothing where it is not one.
    std::optional<int> Code(std::size_t row) const;
    std::optional<int> Code(std::string FormatFields::*member) const;

    // Where a group sits, and the seven in reading order.
    const GroupPlace& Place(FieldGroup group) const;
    const std::array<GroupPlace, kReadingOrder.size()>& Places() const { return m_places; }

    // The format's own problems (FormatProblems), found when first asked and kept: a reader of
    // many frames with one view pays for them once. A view is not to be shared between threads.
    const std::vector<Problem>& Problems() const;

private:
    FormatFields m_fields;
    std::array<std::optional<std::int64_t>, kFieldCount> m_numbers;
    std::array<GroupPlace, kReadingOrder.size()> m_places;
    mutable std::optional<std::vector<Problem>> m_problems;
};
