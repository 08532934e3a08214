#include "JsonString.h"

#include "Latin1.h"

std::string JsonString(std::string_view latin1) {
    constexpr const char* kHex = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : latin1) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        } else {
            AppendLatin1AsUtf8(out, byte);
        }
    }
    return out + "\"";
}
