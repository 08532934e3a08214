#pragma once

#include <string>
#include <string_view>

// A JSON string, quotes included, of 8-bit Latin-1 text: quote and backslash escaped, control
// characters as \u00XX, characters 0x80 to 0xFF as the UTF-8 of U+0080 to U+00FF.
std::string JsonString(std::string_view latin1);
