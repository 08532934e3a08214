#pragma once

#include "coretext/CoreText.h"
#include "format/FormatFields.h"

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

// What the learner proposes for a format, with its evidence: the format itself (the base's values
// where nothing was learned), each decided value with what showed it, and each value it could not
// decide with why and what to do.

enum class Confidence { High, Medium, Low };

// "high", "medium", "low": English, marked for translation.
const char* ConfidenceText(Confidence confidence);

struct LearnedValue {
    std::size_t row;    // the field table row
    std::string before; // the base's text ("0"/"1" for a flag)
    std::string after;  // the learned text
    CoreText evidence;  // JSON gives it in English
    Confidence confidence;

    bool Changed() const { return before != after; }
};

struct UndecidedValue {
    std::vector<std::size_t> rows; // the field table rows concerned, in table order
    CoreText subject;              // "Motion", "Units kg", "Mode Net"
    CoreText reason;               // why, and what the technician can do
};

// What a technician does at the scale while the learner listens, in the order a minute goes.
enum class SessionStep { EmptyScale, LoadOn, TareOrNet, SwitchUnits, LoadOff };

struct StepProgress {
    SessionStep step;
    const char* text; // "Empty the scale", ...: English, marked for translation
    bool optional;
    std::size_t frames; // the frames that showed it
    bool done;
};

inline constexpr std::size_t kSessionSteps = 5;

// How the stream was cut into frames.
struct StreamSummary {
    std::size_t bytes = 0;
    std::size_t frames = 0;                              // of the usual length
    std::map<std::size_t, std::size_t> setAsideByLength; // frames of other lengths: length, count
    std::size_t SetAside() const;
};

struct FormatProposal {
    bool framesFound = false;
    FormatFields format;
    std::vector<LearnedValue> decided; // in field table order
    std::vector<UndecidedValue> undecided;
    // What no format can read right (a decimal comma, a bit-coded status): no value is proposed
    // for these. When the weight is among them, nothing can read the frames.
    std::vector<UndecidedValue> unreadable;
    // What the technician should know of the frames as a whole (two kinds that alternate).
    std::vector<CoreText> notes;
    // Without frames, why, where the stream says more than that no frames were found (most of it
    // outside any frame of one length); empty otherwise.
    CoreText noFrames;
    // The frames of the usual length (by index) taken as over capacity though they show a number
    // (the top of the range): they shaped nothing.
    std::vector<std::size_t> overloadWithWeight;
    std::array<StepProgress, kSessionSteps> steps{};
    StreamSummary stream;

    bool WeightUnreadable() const;
};
