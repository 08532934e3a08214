#include "FrameMarkers.h"

#include "format/FormatNumber.h"

namespace {

std::optional<int> CodeOf(const std::string& text) {
    const auto value = ParseFormatNumber(text);
    if (!value || *value > kMaxCode)
        return std::nullopt;
    return static_cast<int>(*value);
}

} // namespace

FrameMarkers MarkersOf(const FormatFields& format) {
    return {CodeOf(format.startMarker), CodeOf(format.stopMarker),
            ParseFormatNumber(format.totalLength)};
}
