#include "FrameText.h"

#include "format/FormatNumber.h"

#include <array>
#include <cctype>

namespace {

// The ASCII names of the codes 0 to 31.
constexpr std::array<const char*, 32> kControlNames = {
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT",  "LF",
    "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
    "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};

constexpr unsigned char kDel = 127;

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsAsciiAlnum(char c) {
    return IsAsciiLetter(c) || (c >= '0' && c <= '9');
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The length of the name-like word "<" letter alnum* ">" at the start of text, 0 if none.
std::size_t NameWordLength(std::string_view text) {
    if (text.size() < 3 || text[0] != '<' || !IsAsciiLetter(text[1]))
        return 0;
    std::size_t i = 2;
    while (i < text.size() && IsAsciiAlnum(text[i]))
        ++i;
    return i < text.size() && text[i] == '>' ? i + 1 : 0;
}

// The code a name stands for ("lf", "SP", "Del"), -1 when it names nothing.
int NamedCode(std::string_view name) {
    std::string upper;
    for (const char c : name)
        upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (std::size_t code = 0; code < kControlNames.size(); ++code)
        if (upper == kControlNames[code])
            return static_cast<int>(code);
    if (upper == "SP")
        return ' ';
    if (upper == "DEL")
        return kDel;
    return -1;
}

CoreText At(std::size_t offset) {
    return Literal(static_cast<long long>(offset + 1));
}

void AppendHex(std::string& out, unsigned char byte) {
    constexpr const char* kDigits = "0123456789ABCDEF";
    out += "\\x";
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0x0F];
}

} // namespace

const char* ControlName(unsigned char byte) {
    if (byte < kControlNames.size())
        return kControlNames[byte];
    return byte == kDel ? "DEL" : nullptr;
}

FrameTextParse ParseFrameText(std::string_view text) {
    FrameTextParse result{{}, {}, 0};
    auto fail = [&](std::size_t offset, CoreText message) {
        result.bytes.clear();
        result.error = std::move(message);
        result.errorOffset = offset;
        return result;
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\\') {
            if (i + 1 == text.size())
                return fail(i, {PELORIN_TEXT("Frames", "A \\ at character %1 ends the text: write "
                                                       "\\\\ for a backslash."),
                                {At(i)}});
            const char e = text[i + 1];
            if (e == 'r' || e == 'n' || e == 't' || e == '\\') {
                result.bytes += e == 'r' ? '\r' : e == 'n' ? '\n' : e == 't' ? '\t' : '\\';
                i += 2;
            } else if (e == 'x') {
                const int high = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
                const int low = i + 3 < text.size() ? HexDigit(text[i + 3]) : -1;
                if (high < 0 || low < 0)
                    return fail(i, {PELORIN_TEXT("Frames", "\\x at character %1 needs two "
                                                           "hexadecimal digits, as in \\x0D."),
                                    {At(i)}});
                result.bytes += static_cast<char>(high * 16 + low);
                i += 4;
            } else {
                return fail(i, {PELORIN_TEXT("Frames", "%1 at character %2 is not an escape: use "
                                                       "\\r, \\n, \\t, \\\\ or \\xHH."),
                                {Literal(std::string("\\") + e), At(i)}});
            }
        } else if (const std::size_t word = NameWordLength(text.substr(i)); word > 0) {
            const int code = NamedCode(text.substr(i + 1, word - 2));
            if (code < 0)
                return fail(i, {PELORIN_TEXT("Frames", "%1 at character %2 is not a control name "
                                                       "such as <LF>, <CR> or <STX>: write \\x3C "
                                                       "for a plain \"<\"."),
                                {Literal(std::string(text.substr(i, word))), At(i)}});
            result.bytes += static_cast<char>(code);
            i += word;
        } else {
            result.bytes += c;
            ++i;
        }
    }
    return result;
}

std::string FrameEscapeForm(std::string_view bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (const char* name = ControlName(byte)) {
            out += '<';
            out += name;
            out += '>';
        } else if (byte == '\\') {
            out += "\\\\";
        } else if (byte >= 0x80 || NameWordLength(bytes.substr(i)) > 0) {
            AppendHex(out, byte);
        } else {
            out += static_cast<char>(byte);
        }
    }
    return out;
}

std::string ByteDisplay(unsigned char byte) {
    if (const char* name = ControlName(byte))
        return std::string("<") + name + ">";
    if (byte == ' ')
        return std::string(1, kVisibleSpace);
    return std::string(1, static_cast<char>(byte));
}

std::string FrameDisplayForm(std::string_view bytes) {
    std::string out;
    for (const char c : bytes)
        out += ByteDisplay(static_cast<unsigned char>(c));
    return out;
}

CoreText CharacterNameText(unsigned char byte) {
    if (ControlName(byte))
        return Literal(ByteDisplay(byte));
    if (byte == ' ')
        return PELORIN_TEXT("Frames", "space");
    return Literal(std::string("'") + static_cast<char>(byte) + "'");
}

std::string CharacterName(unsigned char byte) {
    return CharacterNameText(byte).English();
}

std::string MarkerName(unsigned char code) {
    if (const char* control = ControlName(code))
        return control;
    if (code == ' ')
        return "SP";
    if (code >= 0x80 && code <= 0xA0)
        return FrameEscapeForm(std::string(1, static_cast<char>(code)));
    return std::string(1, static_cast<char>(code));
}
