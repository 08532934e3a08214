#pragma once

#include "FrameTimeline.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The position of the gross/net letter: where, at a tare (a rest on a weight, then a rest on zero),
// one letter gives way to another. Gross is the letter before, Net the one after; a third letter
// seen there is Tare. Each rest shows the letter most of its frames show, and the change most
// tares showed decides: one frame damaged on the line cannot.
struct ModeFinding {
    enum class Outcome {
        Found,
        NoTare,   // no rest on a weight followed by a rest on zero with another letter
        BitCoded, // a character changed at the tare, but it changes with other states too
        InsideWeight
    };
    Outcome outcome = Outcome::NoTare;
    int position = 0;
    unsigned char gross = 0;
    unsigned char net = 0;
    std::optional<unsigned char> tare;
    bool bothCases = false;          // one letter seen in both cases there
    std::size_t tares = 0;           // tares that showed the change found
    std::size_t agreeing = 0;        // frames of their rests showing its letters
    std::size_t against = 0;         // frames of the tares' rests showing anything else there
    bool negativeShowsGross = false; // most settled frames with a negative weight show gross
    std::string codes;               // BitCoded: every code seen there
};

ModeFinding FindMode(const std::vector<std::string>& frames, const std::vector<bool>& free,
                     const WeightField& weight, const FrameTimeline& timeline);
