#include "LineQualityHints.h"

#include "format/Latin1.h"
#include "reading/FrameText.h"

namespace {

using std::chrono::seconds;

constexpr seconds kQuietLimit{3};
constexpr seconds kStartLimit{2};
// How long a reported error or an odd frame keeps its hint up.
constexpr seconds kRecent{3};

// A marker by its name, in UTF-8 as the message is.
std::string Utf8MarkerName(unsigned char code) {
    return Latin1ToUtf8(MarkerName(code));
}

// A problem's sentence as a hint reads: in UTF-8, from a small letter, without its full stop.
std::string HintForm(const std::string& sentence) {
    std::string hint = Latin1ToUtf8(sentence);
    if (!hint.empty() && hint.back() == '.')
        hint.pop_back();
    if (!hint.empty() && hint.front() >= 'A' && hint.front() <= 'Z')
        hint.front() = static_cast<char>(hint.front() - 'A' + 'a');
    return hint;
}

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
    m_droppedSinceStart += split.droppedBytes;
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
    if (split.overlongFrames > 0) {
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
    m_droppedSinceStart = 0;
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
                        "nothing received: check the cable and that the instrument's output is on"};

    const bool framing = Within(now, m_lastFramingError);
    const bool parity = Within(now, m_lastParityError);
    if (framing && parity)
        return LineHint{LineHintKind::PortErrors,
                        "framing and parity errors reported by the port: check the baud rate, "
                        "data bits, parity and stop bits"};
    if (framing)
        return LineHint{LineHintKind::PortErrors,
                        "framing errors reported by the port: check the baud rate and the stop "
                        "bits"};
    if (parity)
        return LineHint{LineHintKind::PortErrors,
                        "parity errors reported by the port: check the parity and the data bits"};

    // A stream that merely stops after a frame drops nothing and is left to the quiet rule.
    if (NoStartFor(now) || Within(now, m_noStartHeldAt)) {
        if (!m_markers.start)
            return LineHint{LineHintKind::NoFrameStart,
                            "no frame start seen: the Start marker is not a character code; "
                            "enter the code of the character that opens the frame"};
        return LineHint{LineHintKind::NoFrameStart,
                        "no frame start (" + Utf8MarkerName(*m_markers.start) +
                            ") seen: check the Start marker, or the line settings — wrong baud "
                            "rate or parity gives bytes like these"};
    }

    if (const std::optional<Problem> lengths = LengthsProblem(now))
        return LineHint{LineHintKind::FrameLengthsVary, HintForm(lengths->message)};
    if (Within(now, m_lastLengthProblem))
        return LineHint{LineHintKind::FrameLength, FrameLengthMessage()};
    return std::nullopt;
}

std::optional<Problem> LineQualityHints::LengthsProblem(Time now) const {
    return FrameLengthsProblem(m_lengths.Recent(now), m_markers.totalLength);
}

bool LineQualityHints::NoStartFor(Time now) const {
    return (m_droppedSinceStart > 0 && now - m_lastStart >= kStartLimit) ||
           (m_outsideSinceStart > 0 && m_outsideSinceStart >= m_markers.bound);
}

std::string LineQualityHints::FrameLengthMessage() const {
    if (m_oddLength)
        return "frames of " + std::to_string(*m_oddLength) + " characters, but Total length is " +
               std::to_string(*m_markers.totalLength) +
               ": check Total length, and the Start and Stop markers";
    const std::string past = "frames run past " + std::to_string(m_markers.bound) + " characters";
    if (!m_markers.stop)
        return past + ": the Stop marker is not a character code, so a frame ends only at the "
                      "next start marker";
    return past + " without a stop marker (" + Utf8MarkerName(*m_markers.stop) +
           "): check the Stop marker and Total length";
}
