#pragma once

#include "reading/FrameMarkers.h"

#include <cstddef>
#include <optional>

// What a listener cuts frames from a stream with, and judges them by: the format's markers and
// Total length where they are numbers, and the splitter's bound.
struct CaptureMarkers {
    std::optional<unsigned char> start;
    std::optional<unsigned char> stop;
    std::optional<std::size_t> totalLength;
    std::size_t bound; // 4 frame lengths
};

// The bound is 4 times Total length, or 1,024 bytes when Total length is not a number; it never
// exceeds 64 KiB, so that a format file with a huge Total length cannot make a frame without its
// stop marker take memory without end.
CaptureMarkers CaptureMarkersOf(const FrameMarkers& markers);
