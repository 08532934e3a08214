#pragma once

#include "WeightField.h"

#include <cstddef>
#include <vector>

// What each frame shows of the load, from the weight texts in arrival order: a weight at rest (a
// run of frames with one text), a load moving (the frames between two rests on different texts),
// or neither (before the first rest, after the last, a text that is not a number at rest: an
// overload or an error).
enum class LoadState { Unsure, Settled, Moving, NotANumber };

// Frames from..to-1 show one weight text.
struct Rest {
    std::size_t from;
    std::size_t to;
};

struct FrameTimeline {
    std::vector<LoadState> states;
    std::vector<Rest> rests; // in arrival order
    std::size_t CountOf(LoadState state) const;
};

// A rest is at least this many frames with the same weight text.
inline constexpr std::size_t kRestFrames = 3;

FrameTimeline TimelineOf(const WeightField& weight);
