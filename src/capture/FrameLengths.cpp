#include "FrameLengths.h"

#include "format/FieldTable.h"
#include "format/FormatNumber.h"
#include "reading/FormatGroups.h"

#include <algorithm>
#include <string>

namespace {

// The lengths named one by one; more are counted.
constexpr std::size_t kNamed = 5;

// "5, 18 and 19 characters", or for many "8 lengths (5, 18, 19, 20, 21, ...)".
CoreText LengthList(const std::vector<std::size_t>& lengths) {
    const std::size_t named = std::min(lengths.size(), kNamed);
    CoreText text = Literal(static_cast<long long>(lengths[0]));
    for (std::size_t i = 1; i < named; ++i) {
        const CoreText next = Literal(static_cast<long long>(lengths[i]));
        text = i + 1 == lengths.size()
                   ? CoreText(PELORIN_TEXT("Problems", "%1 and %2"), {text, next})
                   : CoreText::Joined("%1, %2", {text, next});
    }
    // The noun goes with the last number, as "17 and 21 characters" says it.
    if (named == lengths.size())
        return CoreText::Counted(PELORIN_COUNTED("Problems", "%1 characters", "%1 character"),
                                 static_cast<int>(lengths.back()), {text});
    return CoreText::Counted(
        PELORIN_COUNTED("Problems", "%n lengths (%1, ...)", "%n length (%1, ...)"),
        static_cast<int>(lengths.size()), {text});
}

// The words for frames of several lengths, as a sentence of their own or as a line's hint (a
// clause, which each language's catalogue words as it writes one: German keeps the noun's capital).
CoreText LengthsText(const std::vector<std::size_t>& lengths,
                     std::optional<std::size_t> totalLength, bool asHint) {
    if (totalLength)
        return {asHint
                    ? PELORIN_TEXT("Hints",
                                   "frames of %1 came: a format reads one length (Total length "
                                   "is %2); the shorter ones are most likely state messages such "
                                   "as an overload, or a shorter unit: hold one of each to see "
                                   "what it holds, and fit the format to the weight frames")
                    : PELORIN_TEXT("Problems",
                                   "Frames of %1 came: a format reads one length (Total length "
                                   "is %2); the shorter ones are most likely state messages such "
                                   "as an overload, or a shorter unit: hold one of each to see "
                                   "what it holds, and fit the format to the weight frames."),
                {LengthList(lengths), Literal(static_cast<long long>(*totalLength))}};
    return {asHint
                ? PELORIN_TEXT("Hints",
                               "frames of %1 came: a format reads one length; the shorter ones "
                               "are most likely state messages such as an overload, or a shorter "
                               "unit: hold one of each to see what it holds, and fit the format "
                               "to the weight frames")
                : PELORIN_TEXT("Problems",
                               "Frames of %1 came: a format reads one length; the shorter ones "
                               "are most likely state messages such as an overload, or a shorter "
                               "unit: hold one of each to see what it holds, and fit the format "
                               "to the weight frames."),
            {LengthList(lengths)}};
}

} // namespace

void FrameLengths::Seen(Time now, std::size_t length) {
    const auto same = std::find_if(m_lastSeen.begin(), m_lastSeen.end(),
                                   [length](const auto& seen) { return seen.first == length; });
    if (same != m_lastSeen.end()) {
        same->second = now;
        return;
    }
    if (m_lastSeen.size() == kKept)
        m_lastSeen.erase(
            std::min_element(m_lastSeen.begin(), m_lastSeen.end(),
                             [](const auto& a, const auto& b) { return a.second < b.second; }));
    m_lastSeen.emplace_back(length, now);
}

std::vector<std::size_t> FrameLengths::Recent(Time now) const {
    std::vector<std::size_t> lengths;
    for (const auto& [length, at] : m_lastSeen) {
        if (now - at < kRecent)
            lengths.push_back(length);
    }
    std::sort(lengths.begin(), lengths.end());
    return lengths;
}

std::optional<Problem> FrameLengthsProblem(const std::vector<std::size_t>& lengths,
                                           std::optional<std::size_t> totalLength) {
    if (lengths.size() < 2)
        return std::nullopt;
    return Problem{ProblemCode::FrameLengthsVary,
                   {},
                   LengthsText(lengths, totalLength, false),
                   {RowOf(&FormatFields::totalLength)}};
}

std::optional<CoreText> FrameLengthsHint(const std::vector<std::size_t>& lengths,
                                         std::optional<std::size_t> totalLength) {
    if (lengths.size() < 2)
        return std::nullopt;
    return LengthsText(lengths, totalLength, true);
}
