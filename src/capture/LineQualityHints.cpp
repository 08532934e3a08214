#include "LineQualityHints.h"

#include "format/FormatNumber.h"
#include "reading/FrameText.h"

namespace {

using std::chrono::seconds;

constexpr seconds kQuietLimit{3};
constexpr seconds kStartLimit{2};
// How long a reported error or an odd frame keeps its hint up.
constexpr seconds kRecent{3};

bool Within(LineQualityHints::Time now, const std::optional<LineQualityHints::Time>& since) {
    return since && now - *since < kRecent;
}

} // namespace

LineQualityHints::LineQualityHints(Time listeningSince, const CaptureMarkers& markers)
    : m_markers(markers), m_lastByte(listeningSince), m_lastStart(listeningSince) {}

void LineQualityHints::Received(Time now, std::string_view bytes, const SplitChunk& split) {
    if (bytes.empty())
        return;
    m_lastByte = now;
    for (const std::size_t outside : split.outsideBeforeOpenings) {
        m_outsideSinceStart += outside;
        if (m_outsideSinceOpening + outside < m_markers.bound)
            StartSeen(now);
        m_outsideSinceOpening = 0;
    }
    m_outsideSinceOpening += split.outsideAfterOpenings;
    m_outsideSinceStart += split.outsideAfterOpenings;
    for (const std::string& frame : split.frames) {
        if (!m_markers.totalLength || frame.size() == *m_markers.totalLength) {
            StartSeen(now);
            m_outsideSinceStart = split.outsideAfterOpenings;
            break;
        }
    }
    // The rest of a frame dropped at the bound is still that frame growing too long: it keeps the
    // hint up for as long as it keeps coming.
    if (split.overlongFrames > 0 || split.tailBytes > 0) {
        m_lastLengthProblem = now;
        m_oddLength.reset();
    }
    for (const std::string& frame : split.frames) {
        m_lengths.Seen(now, frame.size());
        if (m_markers.totalLength && frame.size() != *m_markers.totalLength) {
            m_lastLengthProblem = now;
            m_oddLength = frame.size();
        }
    }
}

void LineQualityHints::StartSeen(Time now) {
    if (NoStartFor(now))
        m_noStartHeldAt = now;
    m_lastStart = now;
    m_outsideSinceStart = 0;
}

void LineQualityHints::PortErrorsReported(Time now, PortErrorFlags errors) {
    if (errors.framing)
        m_lastFramingError = now;
    if (errors.parity)
        m_lastParityError = now;
}

std::optional<LineHint> LineQualityHints::Current(Time now) const {
    if (now - m_lastByte >= kQuietLimit)
        return LineHint{LineHintKind::NothingReceived,
                        PELORIN_TEXT("Hints", "nothing received: check the cable and that the "
                                              "instrument's output is on")};

    const bool framing = Within(now, m_lastFramingError);
    const bool parity = Within(now, m_lastParityError);
    if (framing && parity)
        return LineHint{LineHintKind::PortErrors,
                        PELORIN_TEXT("Hints", "framing and parity errors reported by the port: "
                                              "check the baud rate, data bits, parity and stop "
                                              "bits")};
    if (framing)
        return LineHint{LineHintKind::PortErrors,
                        PELORIN_TEXT("Hints", "framing errors reported by the port: check the baud "
                                              "rate and the stop bits")};
    if (parity)
        return LineHint{LineHintKind::PortErrors,
                        PELORIN_TEXT("Hints", "parity errors reported by the port: check the "
                                              "parity and the data bits")};

    // A stream that merely stops after a frame drops nothing and is left to the quiet rule.
    if (NoStartFor(now) || Within(now, m_noStartHeldAt)) {
        if (!m_markers.start)
            return LineHint{LineHintKind::NoFrameStart,
                            PELORIN_TEXT("Hints", "no frame start seen: the Start marker is not a "
                                                  "character code; enter the code of the "
                                                  "character that opens the frame")};
        return LineHint{LineHintKind::NoFrameStart,
                        {PELORIN_TEXT("Hints", "no frame start (%1) seen: check the Start marker, "
                                               "or the line settings — wrong baud rate or parity "
                                               "gives bytes like these"),
                         {Literal(MarkerName(static_cast<unsigned char>(*m_markers.start)))}}};
    }

    if (std::optional<CoreText> lengths =
            FrameLengthsHint(m_lengths.Recent(now), m_markers.totalLength))
        return LineHint{LineHintKind::FrameLengthsVary, std::move(*lengths)};
    if (Within(now, m_lastLengthProblem))
        return LineHint{LineHintKind::FrameLength, FrameLengthMessage()};
    return std::nullopt;
}

std::optional<Problem> LineQualityHints::LengthsProblem(Time now) const {
    return FrameLengthsProblem(m_lengths.Recent(now), m_markers.totalLength);
}

bool LineQualityHints::NoStartFor(Time now) const {
    // Bytes of frames dropped at the bound are no sign of a missing start: those frames had one.
    return (m_outsideSinceStart > 0 && now - m_lastStart >= kStartLimit) ||
           (m_outsideSinceStart > 0 && m_outsideSinceStart >= m_markers.bound);
}

CoreText LineQualityHints::FrameLengthMessage() const {
    if (m_oddLength)
        return CoreText::Counted(
            PELORIN_COUNTED("Hints",
                            "frames of %n characters, but Total length is %1: check Total length, "
                            "and the Start and Stop markers",
                            "frames of %n character, but Total length is %1: check Total length, "
                            "and the Start and Stop markers"),
            static_cast<int>(*m_oddLength), {Literal(*m_markers.totalLength)});
    const int bound = static_cast<int>(m_markers.bound);
    if (!m_markers.stop)
        return CoreText::Counted(
            PELORIN_COUNTED("Hints",
                            "frames run past %n characters: the Stop marker is not a character "
                            "code, so a frame ends only at the next start marker",
                            "frames run past %n character: the Stop marker is not a character "
                            "code, so a frame ends only at the next start marker"),
            bound);
    return CoreText::Counted(
        PELORIN_COUNTED("Hints",
                        "frames run past %n characters without a stop marker (%1): check the Stop "
                        "marker and Total length",
                        "frames run past %n character without a stop marker (%1): check the Stop "
                        "marker and Total length"),
        bound, {Literal(MarkerName(static_cast<unsigned char>(*m_markers.stop)))});
}
