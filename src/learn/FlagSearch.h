#pragma once

#include "WeightField.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// The position of a frame whose character marks one state (motion, centre of zero, over
// capacity): the code most frames in that state hold there and frames in no such state never
// hold, at a position left free by the weight and the units; the leftmost wins a tie.
struct FlagFinding {
    enum class Outcome {
        Found,
        NoStateFrames, // no frame in that state came
        NoMark,        // no position tells the state apart
        BitCoded,      // a position tells it apart, but with a different code in each combination
        InsideWeight   // a mark inside the weight field tells it
    };
    Outcome outcome = Outcome::NoStateFrames;
    int position = 0;
    unsigned char on = 0;
    int off = 0;                 // the one other code seen there, or 0 for any other
    std::size_t stateFrames = 0; // frames in the state
    std::size_t onHits = 0;      // of them, with the code
    std::size_t otherFrames = 0; // frames in no such state
    std::size_t otherHits = 0;   // of them, with the code all the same
    std::string onCodes;         // BitCoded: the codes seen in the state
};

// A position and the Flag On code another flag found there: no second flag takes both, or one
// character would read as on for both.
using TakenFlag = std::pair<int, unsigned char>;

// `free` marks the positions the flag may take; `inState` and `otherwise` the frames (by index)
// in the state and in none.
FlagFinding FindFlag(const std::vector<std::string>& frames, const std::vector<bool>& free,
                     const std::vector<std::size_t>& inState,
                     const std::vector<std::size_t>& otherwise, const WeightField& weight,
                     const std::vector<TakenFlag>& taken = {});

// The one code other than `on` that frames hold at the position, or 0 when they hold several.
int OffCode(const std::vector<std::string>& frames, int position, unsigned char on);
