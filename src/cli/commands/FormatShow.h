#pragma once

#include "format/FormatFields.h"

#include <string>

// The format value by value, one row a value in field-table order: group, label and value in
// aligned columns; texts quoted, flags as on or off.
std::string FormatTable(const FormatFields& fields);
