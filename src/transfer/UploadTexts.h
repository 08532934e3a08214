#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// The display's answers during an upload.
enum class UploadMarker { Ready, Done, Acknowledge, Stop };

struct UploadMarkerText {
    UploadMarker marker;
    std::string_view text;
};

// Every text of the conversation with the display: what the program repeats until the display
// listens, and what the display answers.
struct UploadTexts {
    std::string_view wakeCode;
    // Tested in this order, with exact case; the first one found anywhere in the received text
    // decides, wherever it stands.
    std::array<UploadMarkerText, 4> markers;
};

inline constexpr UploadTexts kUploadTexts{
    "&+&902135\r",
    {{
        {UploadMarker::Ready, "Ready"},
        {UploadMarker::Done, "Done"},
        {UploadMarker::Acknowledge, "~"},
        {UploadMarker::Stop, "*"},
    }},
};

constexpr std::size_t LongestMarkerLength() {
    std::size_t longest = 0;
    for (const auto& entry : kUploadTexts.markers) {
        longest = entry.text.size() > longest ? entry.text.size() : longest;
    }
    return longest;
}

// Marker-free text only matters for a marker split across reads, and such a marker starts at
// most this many characters before the newly read text.
inline constexpr std::size_t kMarkerTailLength = LongestMarkerLength() - 1;

// The first marker of the table that occurs in the text, if any.
std::optional<UploadMarker> FindFirstMarker(std::string_view received);
