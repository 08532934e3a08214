#pragma once

#include "format/FormatFields.h"

class FormatView;

#include <cstdint>
#include <optional>

// What a format says about the frame's bounds, for anything that cuts frames out of a stream. A
// marker is given only when its value is a character code (a number from 0 to 255); the total
// length only when it is a number.
struct FrameMarkers {
    std::optional<int> start;
    std::optional<int> stop;
    std::optional<std::int64_t> totalLength;
};

FrameMarkers MarkersOf(const FormatView& format);
FrameMarkers MarkersOf(const FormatFields& format);
