#pragma once

#include <string>
#include <string_view>

// How a quoted text writes the characters it escapes.
enum class QuoteStyle {
    Json,     // control characters (0x00 to 0x1F, 0x7F) as \u001f
    Terminal, // control characters as \x1F
    Ascii,    // every byte outside printable ASCII as \x1F or \xE9
};

// 8-bit text (Latin-1) in double quotes: " and \ escaped with a backslash, the characters the
// style names escaped by their code, the rest as UTF-8 (bytes 0x80 to 0xFF are the code points
// U+0080 to U+00FF).
std::string QuotedLatin1(std::string_view latin1, QuoteStyle style);
