#include "FormatMessage.h"

#include <array>
#include <limits>

namespace {

using F = FormatFields;

// One value of a message: how it is written, and the text or flag that it carries.
struct Position {
    FieldFill fill;
    std::string F::*text;
    std::int32_t F::*flag;
};

constexpr Position At(FieldFill fill, std::string F::*text) {
    return {fill, text, nullptr};
}

constexpr Position At(FieldFill fill, std::int32_t F::*flag) {
    return {fill, nullptr, flag};
}

// The field list stands in message order; NoCase is listed there but travels inside Mode Length.
constexpr Position kListed[] = {
#define PELORIN_LIST_POSITION(fill, member, record, row, group, label, control, maxChars, entry,   \
                              value, kind, reads, meaning)                                         \
    At(FieldFill::fill, &F::member),
    PELORIN_FORMAT_FIELDS(PELORIN_LIST_POSITION)
#undef PELORIN_LIST_POSITION
};

constexpr std::size_t CountPositions() {
    std::size_t count = 0;
    for (const Position& p : kListed)
        count += p.fill != FieldFill::NoCase;
    return count;
}

constexpr std::array<Position, CountPositions()> InMessageOrder() {
    std::array<Position, CountPositions()> positions{};
    std::size_t next = 0;
    for (const Position& p : kListed) {
        if (p.fill != FieldFill::NoCase)
            positions[next++] = p;
    }
    return positions;
}

// The positions of a message, in order.
constexpr auto kPositions = InMessageOrder();
static_assert(kPositions.back().text != nullptr, "the message ends with a text up to its CR");

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string WrittenForm(const Position& p, const FormatFields& f) {
    if (p.fill == FieldFill::Flag)
        return f.*p.flag == 1 ? "1" : "0";
    if (p.fill == FieldFill::ModeLength && f.noCase != 0)
        return std::to_string((LeadingInteger(f.*p.text) & 0xFF) | kNoCaseBit);
    return f.*p.text;
}

// Takes values from the front of the text, as the display's own parser does.
class Tokens {
public:
    explicit Tokens(std::string_view text) : m_rest(text) {}

    // The front up to the first comma (or all of it); that and the comma behind it are removed.
    std::string Take() {
        std::string_view token = m_rest.substr(0, m_rest.find(','));
        Drop(token.size() + 1);
        return std::string(token);
    }

    // The flag is clear only when the front is the digit 0; exactly two characters go, whatever
    // the token's length.
    std::int32_t TakeFlag() {
        std::int32_t flag = (!m_rest.empty() && m_rest.front() == '0') ? 0 : 1;
        Drop(2);
        return flag;
    }

    // The front up to the first CR (or all of it); what follows is ignored.
    std::string TakeLast() { return std::string(m_rest.substr(0, m_rest.find('\r'))); }

private:
    void Drop(std::size_t n) { m_rest.remove_prefix(n < m_rest.size() ? n : m_rest.size()); }

    std::string_view m_rest;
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
        if (p.fill == FieldFill::Flag)
            format.*p.flag = tokens.TakeFlag();
        else
            format.*p.text = tokens.Take();
    }
    format.*kPositions.back().text = tokens.TakeLast();

    const std::int32_t v = LeadingInteger(format.modeLength);
    if (v >= kNoCaseBit) {
        format.noCase = 1;
        format.modeLength = std::to_string(v & kModeLengthMask);
    } else {
        format.noCase = 0;
    }
}
