#include "FrameLengths.h"

#include "format/FieldTable.h"
#include "reading/FormatGroups.h"

#include <algorithm>
#include <string>

namespace {

// The lengths named one by one; more are counted.
constexpr std::size_t kNamed = 5;

// "5, 18 and 19 characters", or for many "8 lengths (5, 18, 19, 20, 21, ...)".
std::string LengthList(const std::vector<std::size_t>& lengths) {
    std::string text;
    const std::size_t named = std::min(lengths.size(), kNamed);
    for (std::size_t i = 0; i < named; ++i) {
        if (i > 0)
            text += i + 1 == lengths.size() ? " and " : ", ";
        text += std::to_string(lengths[i]);
    }
    if (named == lengths.size())
        return text + " characters";
    return std::to_string(lengths.size()) + " lengths (" + text + ", ...)";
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
    const std::string total =
        totalLength ? " (Total length is " + std::to_string(*totalLength) + ")" : "";
    return Problem{ProblemCode::FrameLengthsVary,
                   {},
                   "Frames of " + LengthList(lengths) + " came: a format reads one length" + total +
                       "; the shorter ones are most likely state messages such as an overload, or "
                       "a shorter unit: hold one of each to see what it holds, and fit the format "
                       "to the weight frames.",
                   {RowOf(&FormatFields::totalLength)}};
}
