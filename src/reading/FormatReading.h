#pragma once

#include "FormatProblems.h"
#include "FrameMarkers.h"
#include "format/FieldTable.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class FormatView;

// The frame within a given text: from the first start-marker character to the first stop-marker
// character after it, both included; position 0 is the start marker. Without a start marker the
// frame is the whole text (stopMarker then says whether the text holds one anywhere); without a
// stop marker after the start marker the frame runs to the text's end. A text whose only start
// marker is its last character is a frame as manuals print it (FrameEndingInStart): the frame is
// read from that marker, then the text before it.
struct FoundFrame {
    std::string text;       // the frame's bytes
    std::size_t offset = 0; // where the frame starts in the given text (0 when read from its end)
    bool startMarker = false;
    bool stopMarker = false;
    bool readFromEnd = false; // read from the start marker that ends the given text
};

FoundFrame FindFrame(std::string_view text, const FrameMarkers& markers);

// A frame written as manuals print one, "ST,+00123.45  g<CR><LF>": an instrument that ends its
// frames with CR LF and sends no start character opens each frame with the last character of the
// one before, so the start marker stands at the text's end. When the text's only start-marker
// character is its last one (and the text holds more), gives the frame as the display sees it
// in a stream: that marker, then the text before it. Otherwise nothing.
std::optional<std::string> FrameEndingInStart(std::string_view text, unsigned char startMarker);

// Says how a frame read from its end was read: "read from the LF that ends it, as the display
// sees frames that end in CR LF" (its markers by their names; the stop marker only when found).
CoreText ReadFromEndText(const FoundFrame& frame);

// What the display picks for one group.
struct GroupReading {
    FieldGroup group;
    bool used = false;
    std::optional<std::int64_t> index;  // when Index is a number
    std::optional<std::int64_t> length; // when Length is a number
    // With a frame, for a used group: the characters at its positions that exist in the frame,
    // and what they read as: "on"/"off"/"unknown", "negative"/"positive"/"unknown",
    // "gross"/"net"/"tare"/"unknown", a unit label ("lb", ..., "None") or "unknown", the weight
    // text as it stands.
    std::optional<std::string> text;
    std::optional<std::string> reading;
    // Index and Length as the format holds them, for a number past what reads exactly.
    std::string indexText;
    std::string lengthText;
};

struct FormatReading {
    std::optional<FoundFrame> frame;
    std::vector<GroupReading> groups; // the seven groups in reading order
    // The format's problems (as FormatProblems gives them), then the frame's: no-start-marker,
    // no-stop-marker, frame-length, then beyond-frame per group, then unknown-flag, unknown-mode,
    // weight-not-number and unknown-unit per group, groups in reading order.
    std::vector<Problem> problems;
};

// Reads a format, on its own or against a frame's bytes (from a file, or parsed by
// ParseFrameText). A caller that reads many frames with one format builds its FormatView once (the
// format's own problems are then found once, too). A
// group that reaches past the frame reads what exists; when nothing of it is there it reads
// "unknown" (or an empty weight) and beyond-frame alone says why.
FormatReading ReadFormat(const FormatView& format, std::optional<std::string_view> frame);
FormatReading ReadFormat(const FormatFields& format, std::optional<std::string_view> frame);
