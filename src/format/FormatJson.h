#pragma once

#include "format/FormatFields.h"

#include <cstddef>
#include <string>

// The format as one JSON object keyed by "Group Label" ("Motion Flag On"), or the label alone for
// the flags and the values outside a group ("Total length", "NoCase"): texts exactly as decoded,
// flags as booleans. Spread over lines, one value a line, or on one line, without the line end.
enum class JsonLayout { Lines, OneLine };
std::string FormatJson(const FormatFields& fields, JsonLayout layout = JsonLayout::Lines);

// The key of a field table row in FormatJson: "Motion Flag On", "Total length", "NoCase".
std::string FieldKey(std::size_t row);
