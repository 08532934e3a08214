#pragma once

#include "CaptureMarkers.h"
#include "FrameLengths.h"
#include "FrameSplitter.h"
#include "coretext/CoreText.h"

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
    NothingReceived,  // no byte for a while
    PortErrors,       // framing or parity errors
    NoFrameStart,     // bytes, but no start marker among them
    FrameLengthsVary, // frames of two or more lengths
    FrameLength,      // frames of another length than Total length, or never ending
};

struct LineHint {
    LineHintKind kind;
    CoreText message; // for people; a marker in it is its 8-bit character or name
};

// What a listener tells the user about the line while it listens to an instrument, from what
// arrives: the bytes, what the splitter made of them and the errors the port reported. Times
// come from the caller (any steady clock), so the same input always gives the same hint.
//
// At most one hint holds at a time, the first of these that applies:
// - nothing received: no byte for 3 s (since listening began, or since the last byte);
// - port errors: framing or parity errors reported in the last 3 s;
// - no frame start: no start marker seen for 2 s while bytes outside frames arrive, or 4 frame
//   lengths (the splitter's bound) of bytes outside frames since one was seen; counted from when
//   listening began. Bytes of a frame dropped at the bound are the frame's, not outside it, and
//   so are those it still had after the drop through the stop marker that ended it: frames
//   longer than the bound give the frame length hint, not this one. A
//   start marker is seen when it opens a frame that ends well (at Total length, when there is
//   one), or opens a frame less than the bound's worth of outside bytes after the frame before.
//   A lone start marker after a long run of other bytes is what a wrong baud rate makes of
//   noise, so it leaves the hint up; and once up the hint stays 3 s after a start marker was
//   seen, so that a burst of such bytes does not make it come and go.
// - frame lengths vary: frames of two or more lengths came in the last 3 s (frame-lengths-vary);
// - frame length: in the last 3 s a frame's length differed from Total length, or a frame was
//   dropped for growing past the splitter's bound or bytes of its rest arrived after the drop.
// A marker or Total length that is not a number is none: without a Total length no frame length
// is odd.
class LineQualityHints {
public:
    using Time = std::chrono::steady_clock::time_point;

    LineQualityHints(Time listeningSince, const CaptureMarkers& markers);

    // `bytes` arrived at `now`, and the splitter made `split` of them.
    void Received(Time now, std::string_view bytes, const SplitChunk& split);
    void PortErrorsReported(Time now, PortErrorFlags errors);
    // Total length (and so the bound) changed, the markers did not: frames are judged by the new
    // length from here on; what came before stays counted.
    void ChangeLength(const CaptureMarkers& markers) { m_markers = markers; }

    std::optional<LineHint> Current(Time now) const;
    // frame-lengths-vary while frames of two or more lengths come.
    std::optional<Problem> LengthsProblem(Time now) const;

private:
    CoreText FrameLengthMessage() const;
    void StartSeen(Time now);
    bool NoStartFor(Time now) const;

    CaptureMarkers m_markers;
    Time m_lastByte;
    Time m_lastStart;
    // Bytes outside frames since the last start marker seen.
    std::size_t m_outsideSinceStart = 0;
    std::size_t m_outsideSinceOpening = 0; // since the last frame opened, seen or not
    std::optional<Time> m_noStartHeldAt;   // when the no frame start hint last held
    std::optional<Time> m_lastFramingError;
    std::optional<Time> m_lastParityError;
    std::optional<Time> m_lastLengthProblem;
    std::optional<std::size_t> m_oddLength; // none: the frame was dropped at the bound
    FrameLengths m_lengths;
};
