#pragma once

#include "format/FormatFields.h"

#include <cstddef>
#include <string>

// The format value by value, one row a value in field-table order: group, label and value in
// aligned columns; texts quoted, flags as on or off.
std::string FormatTable(const FormatFields& fields);

// The format as one JSON object keyed by "Group Label" ("Motion Flag On"), or the label alone for
// the flags and the values outside a group ("Total length", "NoCase"): texts exactly as decoded,
// flags as booleans.
std::string FormatJson(const FormatFields& fields);

// The key of a field table row in FormatJson: "Motion Flag On", "Total length", "NoCase".
std::string FieldKey(std::size_t row);
