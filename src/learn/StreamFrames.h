#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The frames of a byte stream, found from its structure alone: the start and stop markers are
// the control characters that cut the stream into the most bytes of equal-length frames, and the
// usual length is the one most frames have; the two markers are never one character, and a stream
// mostly outside frames of one length holds none. Frames of other lengths (an overload message, an
// error frame, a frame broken by line noise) are set aside and counted; they never shift the
// positions.
struct StreamFrames {
    unsigned char start = 0;
    unsigned char stop = 0;
    std::size_t length = 0;                          // 0 when no frames were found
    std::vector<std::string> frames;                 // those of the usual length, in arrival order
    std::map<std::size_t, std::size_t> otherLengths; // length: frames set aside
    // Each frame's LF follows the CR of the one before: frames from LF to CR back to back, or
    // frames that end with CR LF and have no start character, read from the LF that ends the
    // one before, as the display sees them.
    bool fromPreviousLf = false;
    // The bytes in frames of the usual length for the best pair of markers: when less than half
    // the stream, no frames are found.
    std::size_t coveredBytes = 0;
};

// Every frame the splitter may give is at most this long: the format's positions have two digits.
inline constexpr std::size_t kLongestFrame = 99;

StreamFrames FindStreamFrames(std::string_view bytes);
