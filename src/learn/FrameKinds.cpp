#include "FrameKinds.h"

#include <map>

namespace {

// Nearly every transition goes to the other kind (a frame lost on the line breaks one), and
// enough frames came to tell.
constexpr double kMostAlternate = 0.9;
constexpr std::size_t kFewestFrames = 20;

unsigned char At(const std::string& frame, int position) {
    return static_cast<unsigned char>(frame[static_cast<std::size_t>(position)]);
}

} // namespace

FrameKinds FindFrameKinds(const std::vector<std::string>& frames, const std::vector<bool>& free,
                          const WeightField& weight) {
    FrameKinds found;
    if (frames.size() < kFewestFrames)
        return found;
    for (std::size_t p = 0; p < free.size() && !found.found; ++p) {
        if (!free[p])
            continue;
        const int position = static_cast<int>(p);
        std::map<unsigned char, std::size_t> codes;
        for (const std::string& frame : frames)
            ++codes[At(frame, position)];
        if (codes.size() != 2)
            continue;
        std::size_t alternations = 0;
        for (std::size_t i = 1; i < frames.size(); ++i)
            alternations += At(frames[i], position) != At(frames[i - 1], position);
        if (static_cast<double>(alternations) <
            kMostAlternate * static_cast<double>(frames.size() - 1))
            continue;
        found.found = true;
        found.position = position;
        found.alternations = alternations;
        found.codes[0] = At(frames.front(), position);
        found.codes[1] =
            codes.begin()->first == found.codes[0] ? codes.rbegin()->first : codes.begin()->first;
        for (const std::string& frame : frames)
            found.kind.push_back(At(frame, position) == found.codes[0] ? 0 : 1);
    }
    if (!found.found)
        return found;
    std::size_t lowerOf[2] = {0, 0};
    for (std::size_t i = 1; i < frames.size(); ++i) {
        const auto& before = weight.values[i - 1];
        const auto& now = weight.values[i];
        if (found.kind[i] == found.kind[i - 1] || !before || !now || *before == *now)
            continue;
        ++lowerOf[*now < *before ? found.kind[i] : found.kind[i - 1]];
    }
    if (lowerOf[0] != lowerOf[1]) {
        found.lower = lowerOf[0] > lowerOf[1] ? 0 : 1;
        found.lowerPairs = lowerOf[*found.lower];
        found.higherPairs = lowerOf[1 - *found.lower];
    }
    return found;
}

FrameTimeline TimelineOfKinds(const WeightField& weight, const FrameKinds& kinds) {
    FrameTimeline merged;
    merged.states.assign(weight.texts.size(), LoadState::Unsure);
    for (const int k : {0, 1}) {
        WeightField one;
        std::vector<std::size_t> where;
        for (std::size_t i = 0; i < kinds.kind.size(); ++i) {
            if (kinds.kind[i] != k)
                continue;
            where.push_back(i);
            one.texts.push_back(weight.texts[i]);
            one.values.push_back(weight.values[i]);
        }
        const FrameTimeline timeline = TimelineOf(one);
        for (std::size_t j = 0; j < where.size(); ++j)
            merged.states[where[j]] = timeline.states[j];
    }
    return merged;
}
