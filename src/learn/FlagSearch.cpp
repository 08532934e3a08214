#include "FlagSearch.h"

#include <algorithm>
#include <set>

namespace {

// A code that most frames in the state hold, and this share of frames in no such state at most.
constexpr double kMostInState = 0.8;
constexpr double kFewOtherwise = 0.05;

std::size_t Hits(const std::vector<std::string>& frames, const std::vector<std::size_t>& which,
                 int position, unsigned char code) {
    std::size_t hits = 0;
    for (const std::size_t i : which)
        hits += static_cast<unsigned char>(frames[i][static_cast<std::size_t>(position)]) == code;
    return hits;
}

std::set<unsigned char> Codes(const std::vector<std::string>& frames,
                              const std::vector<std::size_t>& which, int position) {
    std::set<unsigned char> codes;
    for (const std::size_t i : which)
        codes.insert(static_cast<unsigned char>(frames[i][static_cast<std::size_t>(position)]));
    return codes;
}

double Share(std::size_t part, std::size_t whole) {
    return whole == 0 ? 0.0 : static_cast<double>(part) / static_cast<double>(whole);
}

struct Candidate {
    int position = -1;
    unsigned char code = 0;
    std::size_t onHits = 0;
    std::size_t otherHits = 0;
    double score = -1;
};

Candidate Best(const std::vector<std::string>& frames, const std::vector<int>& positions,
               const std::vector<std::size_t>& inState, const std::vector<std::size_t>& otherwise,
               const std::vector<TakenFlag>& taken) {
    Candidate best;
    for (const int p : positions) {
        for (const unsigned char code : Codes(frames, inState, p)) {
            // A Flag On of 0 reads "any other character": a NUL has no code of its own.
            if (code == 0 ||
                std::find(taken.begin(), taken.end(), TakenFlag{p, code}) != taken.end())
                continue;
            Candidate c{p, code, Hits(frames, inState, p, code), Hits(frames, otherwise, p, code)};
            c.score = Share(c.onHits, inState.size()) - Share(c.otherHits, otherwise.size());
            if (c.score > best.score)
                best = c;
        }
    }
    return best;
}

bool Separates(const std::vector<std::string>& frames, int position,
               const std::vector<std::size_t>& inState, const std::vector<std::size_t>& otherwise,
               std::string& onCodes) {
    const std::set<unsigned char> on = Codes(frames, inState, position);
    const std::set<unsigned char> off = Codes(frames, otherwise, position);
    for (const unsigned char code : on)
        if (off.count(code))
            return false;
    onCodes.assign(on.begin(), on.end());
    return on.size() >= 2;
}

} // namespace

int OffCode(const std::vector<std::string>& frames, int position, unsigned char on) {
    std::set<unsigned char> others;
    for (const std::string& frame : frames) {
        const auto c = static_cast<unsigned char>(frame[static_cast<std::size_t>(position)]);
        if (c != on)
            others.insert(c);
    }
    return others.size() == 1 ? *others.begin() : 0;
}

FlagFinding FindFlag(const std::vector<std::string>& frames, const std::vector<bool>& free,
                     const std::vector<std::size_t>& inState,
                     const std::vector<std::size_t>& otherwise, const WeightField& weight,
                     const std::vector<TakenFlag>& taken) {
    FlagFinding finding;
    finding.stateFrames = inState.size();
    finding.otherFrames = otherwise.size();
    if (inState.empty())
        return finding;
    std::vector<int> positions;
    for (std::size_t p = 0; p < free.size(); ++p)
        if (free[p])
            positions.push_back(static_cast<int>(p));
    const Candidate best = Best(frames, positions, inState, otherwise, taken);
    const auto accept = [&](const Candidate& c) {
        return c.position >= 0 && Share(c.onHits, inState.size()) >= kMostInState &&
               Share(c.otherHits, otherwise.size()) <= kFewOtherwise;
    };
    if (accept(best)) {
        finding.outcome = FlagFinding::Outcome::Found;
        finding.position = best.position;
        finding.on = best.code;
        finding.off = OffCode(frames, best.position, best.code);
        finding.onHits = best.onHits;
        finding.otherHits = best.otherHits;
        return finding;
    }
    const Candidate inside = Best(frames, weight.marks, inState, otherwise, taken);
    if (accept(inside) && inside.code == '-') {
        finding.outcome = FlagFinding::Outcome::InsideWeight;
        finding.position = inside.position;
        finding.on = inside.code;
        finding.onHits = inside.onHits;
        finding.otherHits = inside.otherHits;
        return finding;
    }
    finding.outcome = FlagFinding::Outcome::NoMark;
    for (const int p : positions)
        if (Separates(frames, p, inState, otherwise, finding.onCodes)) {
            finding.outcome = FlagFinding::Outcome::BitCoded;
            finding.position = p;
            break;
        }
    return finding;
}
