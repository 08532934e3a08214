#include "FrameTimeline.h"

#include <algorithm>

namespace {

std::vector<Rest> Rests(const std::vector<std::string>& texts) {
    std::vector<Rest> rests;
    std::size_t from = 0;
    for (std::size_t i = 1; i <= texts.size(); ++i) {
        if (i < texts.size() && texts[i] == texts[from])
            continue;
        if (i - from >= kRestFrames)
            rests.push_back({from, i});
        from = i;
    }
    return rests;
}

} // namespace

std::size_t FrameTimeline::CountOf(LoadState state) const {
    return static_cast<std::size_t>(std::count(states.begin(), states.end(), state));
}

FrameTimeline TimelineOf(const WeightField& weight) {
    FrameTimeline timeline;
    timeline.states.assign(weight.texts.size(), LoadState::Unsure);
    for (std::size_t i = 0; i < weight.values.size(); ++i)
        if (!weight.values[i])
            timeline.states[i] = LoadState::NotANumber;
    timeline.rests = Rests(weight.texts);
    const std::vector<Rest>& rests = timeline.rests;
    for (std::size_t r = 0; r < rests.size(); ++r) {
        const Rest& rest = rests[r];
        if (weight.values[rest.from])
            std::fill(timeline.states.begin() + static_cast<std::ptrdiff_t>(rest.from),
                      timeline.states.begin() + static_cast<std::ptrdiff_t>(rest.to),
                      LoadState::Settled);
        if (r + 1 == rests.size())
            continue;
        const Rest& next = rests[r + 1];
        if (weight.texts[rest.from] == weight.texts[next.from])
            continue;
        for (std::size_t i = rest.to; i < next.from; ++i)
            timeline.states[i] = LoadState::Moving;
    }
    return timeline;
}
