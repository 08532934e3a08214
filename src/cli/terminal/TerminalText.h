#pragma once

#include <string>
#include <string_view>

// A text value in quotes, so that blanks at its ends show: quote and backslash escaped, control
// characters as \xNN, the rest as Latin-1 in UTF-8.
std::string QuotedText(std::string_view latin1);
