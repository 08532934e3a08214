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
// it, in arrival order.
std::vector<std::pair<Rest, Rest>> Tares(const WeightField& weight, const FrameTimeline& timeline) {
    std::vector<std::pair<Rest, Rest>> tares;
    for (std::size_t r = 1; r < timeline.rests.size(); ++r) {
        const Rest& first = timeline.rests[r - 1];
        const Rest& second = timeline.rests[r];
        const auto& before = weight.values[first.from];
        const auto& after = weight.values[second.from];
        if (before && after && *before > 0 && *after == 0 && second.from - first.to <= kMostTareGap)
            tares.emplace_back(first, second);
    }
    return tares;
}

// The character most frames of a rest show at a position, and how many show it. A frame joined
// from two on a line that lost bytes can carry another frame's character: the rest's other frames
// outvote it.
struct Seen {
    unsigned char c = 0;
    std::size_t frames = 0;
};

Seen MostSeen(const std::vector<std::string>& frames, const Rest& rest, int position) {
    std::map<unsigned char, std::size_t> counts;
    for (std::size_t i = rest.from; i < rest.to; ++i)
        ++counts[At(frames[i], position)];
    Seen most;
    for (const auto& [c, count] : counts)
        if (count > most.frames)
            most = {c, count};
    return most;
}

// What the tares showed at one position: each pair of letters that gave way to each other, with
// the tares and frames that showed it. Either way round: where the sign stands apart from the
// weight, a tare cleared (net to gross, the net weight shown without its sign) looks like a tare.
struct LetterChange {
    std::size_t tares = 0;
    std::size_t frames = 0;                      // of both rests, showing the two letters
    std::pair<unsigned char, unsigned char> way; // before and after, as the first such tare went
    std::size_t thatWay = 0;                     // tares that went that way

    // Before and after as most tares went, the first one's way when as many went each way.
    std::pair<unsigned char, unsigned char> Way() const {
        return thatWay * 2 >= tares ? way : std::make_pair(way.second, way.first);
    }
};

struct PositionChanges {
    std::map<std::pair<unsigned char, unsigned char>, LetterChange> changes; // lower letter first
    std::size_t tares = 0; // that changed the letter
};

} // namespace

ModeFinding FindMode(const std::vector<std::string>& frames, const std::vector<bool>& free,
                     const WeightField& weight, const FrameTimeline& timeline) {
    ModeFinding finding;
    std::map<int, PositionChanges> letterChanges;
    std::map<int, std::size_t> otherChanges;
    const auto tares = Tares(weight, timeline);
    for (const auto& [first, second] : tares) {
        for (std::size_t p = 0; p < free.size(); ++p) {
            const int position = static_cast<int>(p);
            if (!free[p])
                continue;
            const Seen a = MostSeen(frames, first, position);
            const Seen b = MostSeen(frames, second, position);
            if (a.c == b.c)
                continue;
            if (IsLetter(a.c) && IsLetter(b.c)) {
                PositionChanges& changes = letterChanges[position];
                ++changes.tares;
                LetterChange& change = changes.changes[std::minmax(a.c, b.c)];
                if (change.tares++ == 0)
                    change.way = {a.c, b.c};
                if (change.way == std::make_pair(a.c, b.c))
                    ++change.thatWay;
                change.frames += a.frames + b.frames;
            } else {
                ++otherChanges[position];
            }
        }
    }
    const auto best = std::max_element(
        letterChanges.begin(), letterChanges.end(),
        [](const auto& x, const auto& y) { return x.second.tares < y.second.tares; });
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
                if (MostSeen(frames, after, mark).c == '-' &&
                    MostSeen(frames, before, mark).c != '-') {
                    finding.outcome = ModeFinding::Outcome::InsideWeight;
                    finding.position = mark;
                    return finding;
                }
        }
        return finding;
    }
    const int position = best->first;
    // The change most tares showed; the frames of the tares' rests that showed anything else
    // are against it.
    const auto& changes = best->second.changes;
    const LetterChange& most =
        std::max_element(changes.begin(), changes.end(), [](const auto& x, const auto& y) {
            return x.second.tares < y.second.tares;
        })->second;
    const auto [gross, net] = most.Way();
    finding.tares = most.Way() == most.way ? most.thatWay : most.tares - most.thatWay;
    finding.agreeing = most.frames;
    for (const auto& [first, second] : tares)
        finding.against += (first.to - first.from) + (second.to - second.from);
    finding.against -= finding.agreeing;
    // A negative weight is net: when most settled negative frames show Gross's letter there, the
    // evidence disagrees.
    std::map<unsigned char, std::size_t> onNegative;
    for (std::size_t i = 0; i < frames.size(); ++i)
        if (timeline.states[i] == LoadState::Settled && weight.values[i] && *weight.values[i] < 0)
            ++onNegative[At(frames[i], position)];
    finding.negativeShowsGross = onNegative[gross] > onNegative[net];
    finding.position = position;
    finding.gross = gross;
    finding.net = net;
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
