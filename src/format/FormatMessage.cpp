#include "FormatMessage.h"

#include <array>
#include <limits>

namespace {

enum class Slot { Text, SuppressFlag, ModeLength };

struct Position {
    Slot slot;
    std::string FormatFields::*text; // the value carried, for Text and ModeLength
};

using F = FormatFields;

constexpr Position T(std::string F::*member) {
    return {Slot::Text, member};
}

// The 38 positions of a message, in order.
constexpr std::array<Position, 38> kPositions = {{
    T(&F::startMarker),
    T(&F::stopMarker),
    T(&F::totalLength),
    {Slot::SuppressFlag, nullptr},
    T(&F::polarityIndex),
    T(&F::polarityLength),
    T(&F::polarityNegative),
    T(&F::polarityPositive),
    T(&F::modeIndex),
    {Slot::ModeLength, &F::modeLength},
    T(&F::modeGross),
    T(&F::modeNet),
    T(&F::modeTare),
    T(&F::motionIndex),
    T(&F::motionLength),
    T(&F::motionFlagOn),
    T(&F::motionFlagOff),
    T(&F::overcapIndex),
    T(&F::overcapLength),
    T(&F::overcapFlagOn),
    T(&F::overcapFlagOff),
    T(&F::centerZeroIndex),
    T(&F::centerZeroLength),
    T(&F::centerZeroFlagOn),
    T(&F::centerZeroFlagOff),
    T(&F::weightIndex),
    T(&F::weightLength),
    T(&F::weightDp),
    T(&F::weightSign),
    T(&F::unitsIndex),
    T(&F::unitsLength),
    T(&F::unitsLb),
    T(&F::unitsKg),
    T(&F::unitsTon),
    T(&F::unitsT),
    T(&F::unitsOz),
    T(&F::unitsGm),
    T(&F::unitsNone),
}};

constexpr std::int32_t kNoCaseBit = 0x80;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string WrittenForm(const Position& p, const FormatFields& f) {
    switch (p.slot) {
    case Slot::SuppressFlag:
        return f.suppressLeadingZeros == 1 ? "1" : "0";
    case Slot::ModeLength:
        if (f.noCase != 0)
            return std::to_string((LeadingInteger(f.modeLength) & 0xFF) | kNoCaseBit);
        return f.modeLength;
    case Slot::Text:
        break;
    }
    return f.*p.text;
}

// Takes values from the front of the text, as the display's own parser does.
class Tokens {
public:
    explicit Tokens(std::string_view text) : rest_(text) {}

    // The front up to the first comma (or all of it); that and the comma behind it are removed.
    std::string take() {
        std::string_view token = rest_.substr(0, rest_.find(','));
        drop(token.size() + 1);
        return std::string(token);
    }

    // The flag is clear only when the front is the digit 0; exactly two characters go, whatever
    // the token's length.
    std::int32_t takeFlag() {
        std::int32_t flag = (!rest_.empty() && rest_.front() == '0') ? 0 : 1;
        drop(2);
        return flag;
    }

    // The front up to the first CR (or all of it); what follows is ignored.
    std::string takeLast() { return std::string(rest_.substr(0, rest_.find('\r'))); }

private:
    void drop(std::size_t n) { rest_.remove_prefix(n < rest_.size() ? n : rest_.size()); }

    std::string_view rest_;
};

} // namespace

std::int32_t LeadingInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    std::int64_t value = 0; // magnitude, held just past the 32-bit range once it saturates
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > kMax + 1)
            value = kMax + 1;
    }
    value = negative ? -value : value;
    if (value > kMax)
        return static_cast<std::int32_t>(kMax);
    if (value < kMin)
        return static_cast<std::int32_t>(kMin);
    return static_cast<std::int32_t>(value);
}

FormatMessage EncodeFormat(const FormatFields& format) {
    FormatMessage message;
    for (std::size_t i = 0; i < kPositions.size(); ++i) {
        if (i > 0)
            message += ',';
        message += WrittenForm(kPositions[i], format);
    }
    message += "\r\n";
    return message;
}

void DecodeFormat(std::string_view text, FormatFields& format) {
    Tokens tokens(text);
    for (std::size_t i = 0; i + 1 < kPositions.size(); ++i) {
        const Position& p = kPositions[i];
        if (p.slot == Slot::SuppressFlag)
            format.suppressLeadingZeros = tokens.takeFlag();
        else
            format.*p.text = tokens.take();
    }
    format.*kPositions.back().text = tokens.takeLast();

    const std::int32_t v = LeadingInteger(format.modeLength);
    if (v >= kNoCaseBit) {
        format.noCase = 1;
        format.modeLength = std::to_string(v & 0x7F);
    } else {
        format.noCase = 0;
    }
}
