#include "CaptureMarkers.h"

namespace {

constexpr std::size_t kFramesPerBound = 4;
constexpr std::size_t kBoundWithoutLength = 1024;
constexpr std::size_t kLargestBound = 64 * 1024;

std::optional<unsigned char> Code(const std::optional<int>& marker) {
    if (!marker)
        return std::nullopt;
    return static_cast<unsigned char>(*marker);
}

} // namespace

CaptureMarkers CaptureMarkersOf(const FrameMarkers& markers) {
    CaptureMarkers capture{Code(markers.start), Code(markers.stop), std::nullopt,
                           kBoundWithoutLength};
    if (markers.totalLength) {
        const std::size_t length = static_cast<std::size_t>(*markers.totalLength);
        capture.totalLength = length;
        capture.bound =
            length > kLargestBound / kFramesPerBound ? kLargestBound : kFramesPerBound * length;
    }
    return capture;
}
