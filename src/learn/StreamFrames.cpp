#include "StreamFrames.h"

#include "capture/FrameSplitter.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Markers instruments use, most usual first; any other control character ranks after them.
constexpr std::array<unsigned char, 4> kStartOrder = {2, 1, 10, 13};
constexpr std::array<unsigned char, 4> kStopOrder = {3, 13, 4, 10};
constexpr std::size_t kMostCandidates = 6;
// A pair that covers at least this share of the best pair's bytes competes on its markers alone.
constexpr double kCloseCover = 0.9;

std::size_t Rank(unsigned char marker, const std::array<unsigned char, 4>& order) {
    const auto found = std::find(order.begin(), order.end(), marker);
    return static_cast<std::size_t>(found - order.begin());
}

// A pair of markers tried: how many frames of each length it cuts.
struct Cut {
    unsigned char start;
    unsigned char stop;
    std::size_t length = 0;
    std::size_t usual = 0; // frames of that length

    std::size_t Cover() const { return length * usual; }
    std::size_t Rank() const {
        return ::Rank(start, kStartOrder) * (kStopOrder.size() + 1) + ::Rank(stop, kStopOrder);
    }
};

// Fed a piece at a time, so that only one piece's frames are held at once.
constexpr std::size_t kPiece = 1 << 16;

template <typename Each>
void EachFrame(std::string_view bytes, unsigned char start, unsigned char stop, Each each) {
    FrameSplitter splitter(start, stop, kLongestFrame);
    for (std::size_t at = 0; at < bytes.size(); at += kPiece)
        for (std::string& frame : splitter.Feed(bytes.substr(at, kPiece)).frames)
            each(std::move(frame));
}

Cut CutWith(std::string_view bytes, unsigned char start, unsigned char stop) {
    Cut cut{start, stop};
    std::map<std::size_t, std::size_t> byLength;
    EachFrame(bytes, start, stop, [&byLength](std::string frame) { ++byLength[frame.size()]; });
    for (const auto& [length, count] : byLength) {
        // A frame needs room for something between its markers; the longer length wins a tie.
        if (length >= 3 && count >= cut.usual) {
            cut.length = length;
            cut.usual = count;
        }
    }
    return cut;
}

// The control characters of the stream, the most frequent first.
std::vector<unsigned char> Candidates(std::string_view bytes) {
    std::array<std::size_t, 32> counts{};
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) < counts.size())
            ++counts[static_cast<unsigned char>(c)];
    std::vector<unsigned char> candidates;
    for (unsigned char c = 0; c < counts.size(); ++c)
        if (counts[c] >= 2)
            candidates.push_back(c);
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&counts](unsigned char a, unsigned char b) { return counts[a] > counts[b]; });
    if (candidates.size() > kMostCandidates)
        candidates.resize(kMostCandidates);
    return candidates;
}

} // namespace

StreamFrames FindStreamFrames(std::string_view bytes) {
    std::vector<Cut> cuts;
    const std::vector<unsigned char> candidates = Candidates(bytes);
    // One character cannot both open and end a frame: between two of them the display would see
    // a frame of that character alone.
    for (const unsigned char start : candidates)
        for (const unsigned char stop : candidates)
            if (start != stop)
                cuts.push_back(CutWith(bytes, start, stop));
    StreamFrames found;
    if (cuts.empty())
        return found;
    const std::size_t best =
        std::max_element(cuts.begin(), cuts.end(), [](const Cut& a, const Cut& b) {
            return a.Cover() < b.Cover();
        })->Cover();
    // Most of an instrument's stream is its frames; a stream mostly outside any frame of one
    // length (noise, a wrong line setting) holds none.
    found.coveredBytes = best;
    if (best == 0 || best * 2 < bytes.size())
        return found;
    const Cut* chosen = nullptr;
    for (const Cut& cut : cuts) {
        if (static_cast<double>(cut.Cover()) < kCloseCover * static_cast<double>(best))
            continue;
        if (!chosen || cut.Rank() < chosen->Rank() ||
            (cut.Rank() == chosen->Rank() && cut.Cover() > chosen->Cover()))
            chosen = &cut;
    }
    found.start = chosen->start;
    found.stop = chosen->stop;
    found.length = chosen->length;
    EachFrame(bytes, chosen->start, chosen->stop, [&found](std::string frame) {
        if (frame.size() == found.length)
            found.frames.push_back(std::move(frame));
        else
            ++found.otherLengths[frame.size()];
    });
    // Frames that end with CR LF and have no start character look on the line exactly like
    // frames from LF to CR sent back to back: either way each LF follows the CR before it.
    std::size_t crLf = 0;
    for (std::size_t at = bytes.find("\r\n"); at != std::string_view::npos;
         at = bytes.find("\r\n", at + 2))
        ++crLf;
    found.fromPreviousLf =
        found.start == '\n' && found.stop == '\r' && crLf * 2 >= found.frames.size();
    return found;
}
