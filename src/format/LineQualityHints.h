#pragma once

#include "CaptureMarkers.h"
#include "FrameSplitter.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Errors the serial port reported for received characters.
struct PortErrorFlags {
    bool framing = false;
    bool parity = false;
};

enum class LineHintKind {
    NothingReceived, // no byte for a while
    PortErrors,      // framing or parity errors
    NoFrameStart,    // bytes, but no start marker among them
    FrameLength,     // frames of another length than Total length, or never ending
};

struct LineHint {
    LineHintKind kind;
    std::string message; // UTF-8, for people
};

// What a listener tells the user about the line while it listens to an instrument, from what
// arrives: the bytes, what the splitter made of them and the errors the port reported. Times
// come from the caller (any steady clock), so the same input always gives the same hint.
//
// At most one hint holds at a time, the first of these that applies:
// - nothing received: no byte for 3 s (since listening began, or since the last byte);
// - port errors: framing or parity errors reported in the last 3 s;
// - no frame start: no start marker character among the bytes for 2 s while bytes in no frame
//   arrive, or among 4 frame lengths of bytes (the splitter's bound); counted from the last start
//   marker, or from when listening began;
// - frame length: in the last 3 s a frame's length differed from Total length, or a frame was
//   dropped for growing past the splitter's bound.
// A marker or Total length that is not a number is none: without a Total length no frame length
// is odd.
class LineQualityHints {
public:
    using Time = std::chrono::steady_clock::time_point;

    LineQualityHints(Time listeningSince, const CaptureMarkers& markers);

    // `bytes` arrived at `now`, and the splitter made `split` of them.
    void Received(Time now, std::string_view bytes, const SplitChunk& split);
    void PortErrorsReported(Time now, PortErrorFlags errors);

    std::optional<LineHint> Current(Time now) const;

private:
    std::string FrameLengthMessage() const;

    CaptureMarkers m_markers;
    Time m_lastByte;
    Time m_lastStart;
    std::size_t m_bytesSinceStart = 0;
    std::size_t m_droppedSinceStart = 0; // counted by whole chunks after the last start marker
    std::optional<Time> m_lastFramingError;
    std::optional<Time> m_lastParityError;
    std::optional<Time> m_lastLengthProblem;
    std::optional<std::size_t> m_oddLength; // none: the frame was dropped at the bound
};
