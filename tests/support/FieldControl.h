#pragma once

#include "format/FieldTable.h"

#include <cstdint>
#include <stdexcept>
#include <string>

// The control number of a value's box, found through the field table, so that a test names the
// value it touches: FieldControl(&FormatFields::motionIndex).
inline int FieldControl(std::string FormatFields::*member) {
    for (const FieldRow& row : kFieldTable)
        if (row.text == member)
            return row.control;
    throw std::logic_error("a text value without a row");
}

inline int FieldControl(std::int32_t FormatFields::*member) {
    for (const FieldRow& row : kFieldTable)
        if (row.flag == member)
            return row.control;
    throw std::logic_error("a flag without a row");
}
