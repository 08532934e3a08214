#pragma once

#include <string>

// The received message decoded value by value, one line each: group, label and value, in the
// order of the main window's fields. Text values are quoted with blanks kept and every
// character outside printable ASCII written as \xHH, so nothing invisible hides in a value.
std::string FormatReport(const std::string& message);

// A value as the report shows it: quoted, with backslash, quote and unprintables escaped.
std::string VisibleText(const std::string& value);
