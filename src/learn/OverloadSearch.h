#pragma once

#include "FlagSearch.h"
#include "FrameTimeline.h"

#include <string>
#include <vector>

// The frames over capacity, learned from what marks them: of the frames whose weight is not a
// number, or stands at the session's top far above every settled load (the top of the range, or
// the load itself, shown while a status character says over capacity), those that hold the code
// a position outside the weight shows over capacity and hardly ever otherwise. Without such a
// mark only the frames that show no number are over capacity.
struct OverloadFrames {
    std::vector<bool> frames;    // by index
    int markPosition = -1;       // the mark's position, or -1 without one
    bool anyWithWeight = false;  // some show a number
    std::size_t unmarkedTop = 0; // frames at the top that nothing marked
};

OverloadFrames FindOverloadFrames(const std::vector<std::string>& frames,
                                  const std::vector<bool>& free, const WeightField& weight,
                                  const FrameTimeline& timeline);
