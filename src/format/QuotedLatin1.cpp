#include "QuotedLatin1.h"

#include "Latin1.h"

std::string QuotedLatin1(std::string_view latin1, QuoteStyle style) {
    const bool json = style == QuoteStyle::Json;
    const char* digits = json ? "0123456789abcdef" : "0123456789ABCDEF";
    std::string out = "\"";
    for (const char c : latin1) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7F || (byte >= 0x80 && style == QuoteStyle::Ascii)) {
            out += json ? "\\u00" : "\\x";
            out += digits[byte >> 4];
            out += digits[byte & 0x0F];
        } else {
            AppendLatin1AsUtf8(out, byte);
        }
    }
    return out + "\"";
}
