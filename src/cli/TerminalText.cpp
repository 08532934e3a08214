#include "TerminalText.h"

#include "format/Latin1.h"

#include <cstdio>

std::string QuotedText(std::string_view latin1) {
    std::string shown;
    for (const char c : latin1) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            shown += '\\';
            shown += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            shown += hex;
        } else {
            shown += c;
        }
    }
    return '"' + Latin1ToUtf8(shown) + '"';
}
