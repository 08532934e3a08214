#pragma once

#include "FrameTimeline.h"

#include <optional>
#include <string>
#include <vector>

// Frames of two kinds sent one after the other (a gross frame, then a net frame): a position
// outside the weight whose character takes one of two codes, each frame the other code than the
// frame before, whatever the load does. Each kind is learned apart.
struct FrameKinds {
    bool found = false;
    int position = 0;
    unsigned char codes[2] = {0, 0}; // the first frame's code first
    std::vector<int> kind;           // per frame: 0 or 1
    std::size_t alternations = 0;    // transitions to the other kind
    // The kind whose weight is the lower one more often right after a frame of the other (net
    // below gross after a tare), and how many pairs said so either way.
    std::optional<int> lower;
    std::size_t lowerPairs = 0;
    std::size_t higherPairs = 0;
};

FrameKinds FindFrameKinds(const std::vector<std::string>& frames, const std::vector<bool>& free,
                          const WeightField& weight);

// The timeline of each kind apart, put back in arrival order (with no rests: they are of one kind).
FrameTimeline TimelineOfKinds(const WeightField& weight, const FrameKinds& kinds);
