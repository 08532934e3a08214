#pragma once

#include <string>
#include <string_view>

// 8-bit text (Latin-1) as a JSON string, quotes included: " and \ escaped, control characters as
// \uXXXX, bytes 0x80 to 0xFF as the code points U+0080 to U+00FF in UTF-8.
std::string JsonString(std::string_view latin1);
