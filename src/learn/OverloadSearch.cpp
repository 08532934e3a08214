#include "OverloadSearch.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The top of the session is far above every settled load when at least this many times the
// heaviest of them.
constexpr double kFarAbove = 2.0;

std::vector<std::size_t> Where(const std::vector<bool>& marked) {
    std::vector<std::size_t> which;
    for (std::size_t i = 0; i < marked.size(); ++i)
        if (marked[i])
            which.push_back(i);
    return which;
}

} // namespace

OverloadFrames FindOverloadFrames(const std::vector<std::string>& frames,
                                  const std::vector<bool>& free, const WeightField& weight,
                                  const FrameTimeline& timeline) {
    OverloadFrames found;
    found.frames.assign(frames.size(), false);
    std::vector<bool> notNumber(frames.size(), false);
    std::optional<double> top;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        notNumber[i] = !weight.values[i];
        if (weight.values[i] && (!top || *weight.values[i] > *top))
            top = weight.values[i];
    }
    std::optional<double> heaviest;
    for (std::size_t i = 0; top && i < frames.size(); ++i)
        if (timeline.states[i] == LoadState::Settled && *weight.values[i] != *top)
            heaviest = std::max(heaviest.value_or(0.0), std::fabs(*weight.values[i]));
    std::vector<bool> atTop(frames.size(), false);
    // With no other load settled, a load cannot be told from an overload by its weight.
    if (top && heaviest && *heaviest > 0 && *top >= kFarAbove * *heaviest)
        for (std::size_t i = 0; i < frames.size(); ++i)
            atTop[i] = weight.values[i] && *weight.values[i] == *top;
    // An overload lasts: a passing frame at the top is the load on its way.
    const auto topFrames = static_cast<std::size_t>(std::count(atTop.begin(), atTop.end(), true));
    for (const bool withTop : {true, false}) {
        if (withTop && topFrames < kRestFrames)
            continue;
        std::vector<bool> candidate = notNumber;
        for (std::size_t i = 0; withTop && i < frames.size(); ++i)
            candidate[i] = candidate[i] || atTop[i];
        std::vector<bool> other(frames.size(), false);
        for (std::size_t i = 0; i < frames.size(); ++i)
            other[i] = !candidate[i] && (timeline.states[i] == LoadState::Settled ||
                                         timeline.states[i] == LoadState::Moving);
        const FlagFinding mark = FindFlag(frames, free, Where(candidate), Where(other), weight);
        if (mark.outcome != FlagFinding::Outcome::Found) {
            if (withTop)
                found.unmarkedTop =
                    static_cast<std::size_t>(std::count(atTop.begin(), atTop.end(), true));
            continue;
        }
        const auto p = static_cast<std::size_t>(mark.position);
        for (std::size_t i = 0; i < frames.size(); ++i) {
            found.frames[i] = candidate[i] && static_cast<unsigned char>(frames[i][p]) == mark.on;
            found.anyWithWeight = found.anyWithWeight || (found.frames[i] && !notNumber[i]);
        }
        found.markPosition = mark.position;
        return found;
    }
    found.frames = notNumber;
    return found;
}
