#include "ModeSearch.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <utility>

namespace {

bool IsLetter(unsigned char c) {
    return c < 0x80 && std::isalpha(c);
}

unsigned char Lower(unsigned char c) {
    return c < 0x80 ? static_cast<unsigned char>(std::tolower(c)) : c;
}

unsigned char At(const std::string& frame, int position) {
    return static_cast<unsigned char>(frame[static_cast<std::size_t>(position)]);
}

// A tare moves the weight to zero at once: no moving frames between the two rests.
constexpr std::size_t kMostTareGap = 2;

// The tares: consecutive rests, the first on a weight above zero, the second on zero right after
// it. Pairs of frame indices, in arrival order. (A rest on a negative net weight followed by zero
// is a tare cleared, net to gross: the other way round.)
std::vector<std::pair<std::size_t, std::size_t>> Tares(const WeightField& weight,
                                                       const FrameTimeline& timeline) {
    std::vector<std::pair<std::size_t, std::size_t>> tares;
    for (std::size_t r = 1; r < timeline.rests.size(); ++r) {
        const Rest& first = timeline.rests[r - 1];
        const Rest& second = timeline.rests[r];
        const auto& before = weight.values[first.from];
        const auto& after = weight.values[second.from];
        if (before && after && *before > 0 && *after == 0 && second.from - first.to <= kMostTareGap)
            tares.emplace_back(first.from, second.from);
    }
    return tares;
}

} // namespace

ModeFinding FindMode(const std::vector<std::string>& frames, const std::vector<bool>& free,
                     const WeightField& weight, const FrameTimeline& timeline) {
    ModeFinding finding;
    // By position: the tares that changed its letter, and the first such change.
    std::map<int, std::size_t> letterChanges;
    std::map<int, std::pair<unsigned char, unsigned char>> firstChange;
    std::map<int, std::size_t> otherChanges;
    const auto tares = Tares(weight, timeline);
    for (const auto& [before, after] : tares) {
        for (std::size_t p = 0; p < free.size(); ++p) {
            const int position = static_cast<int>(p);
            const unsigned char a = At(frames[before], position);
            const unsigned char b = At(frames[after], position);
            if (a == b || !free[p])
                continue;
            if (IsLetter(a) && IsLetter(b)) {
                if (!letterChanges[position]++)
                    firstChange[position] = {a, b};
            } else {
                ++otherChanges[position];
            }
        }
    }
    const auto best =
        std::max_element(letterChanges.begin(), letterChanges.end(),
                         [](const auto& x, const auto& y) { return x.second < y.second; });
    if (best == letterChanges.end()) {
        for (const auto& [position, count] : otherChanges) {
            std::set<unsigned char> codes;
            for (const std::string& frame : frames)
                codes.insert(At(frame, position));
            if (codes.size() >= 3) {
                finding.outcome = ModeFinding::Outcome::BitCoded;
                finding.position = position;
                finding.codes.assign(codes.begin(), codes.end());
                return finding;
            }
        }
        for (const int mark : weight.marks) {
            for (const auto& [before, after] : tares)
                if (At(frames[after], mark) == '-' && At(frames[before], mark) != '-') {
                    finding.outcome = ModeFinding::Outcome::InsideWeight;
                    finding.position = mark;
                    return finding;
                }
        }
        return finding;
    }
    const int position = best->first;
    auto [gross, net] = firstChange[position];
    // A negative weight is net: the letter it comes with there tells Net from Gross for certain.
    std::map<unsigned char, std::size_t> onNegative;
    for (std::size_t i = 0; i < frames.size(); ++i)
        if (timeline.states[i] == LoadState::Settled && weight.values[i] && *weight.values[i] < 0)
            ++onNegative[At(frames[i], position)];
    if (onNegative[gross] > 0 && onNegative[net] == 0)
        std::swap(gross, net);
    finding.position = position;
    finding.gross = gross;
    finding.net = net;
    finding.tares = best->second;
    std::set<unsigned char> codes;
    for (const std::string& frame : frames)
        codes.insert(At(frame, position));
    std::set<unsigned char> others;
    for (const unsigned char c : codes) {
        if (c != gross && c != net && Lower(c) != Lower(gross) && Lower(c) != Lower(net))
            others.insert(c);
        if (c != gross && Lower(c) == Lower(gross))
            finding.bothCases = true;
        if (c != net && Lower(c) == Lower(net))
            finding.bothCases = true;
    }
    std::set<unsigned char> otherLetters;
    for (const unsigned char c : others)
        otherLetters.insert(Lower(c));
    if (otherLetters.size() > 1 || (!others.empty() && !IsLetter(*others.begin()))) {
        finding.outcome = ModeFinding::Outcome::BitCoded;
        finding.codes.assign(codes.begin(), codes.end());
        return finding;
    }
    if (!others.empty())
        finding.tare = *others.begin();
    finding.outcome = ModeFinding::Outcome::Found;
    return finding;
}
