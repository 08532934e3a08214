#pragma once

#include <string>
#include <string_view>

// Appends one Latin-1 character as UTF-8: bytes 0x80 to 0xFF are the code points U+0080 to U+00FF.
void AppendLatin1AsUtf8(std::string& out, unsigned char byte);

// 8-bit text (Latin-1) as UTF-8, for terminals and JSON.
std::string Latin1ToUtf8(std::string_view latin1);
