#include "UploadTexts.h"

std::optional<UploadMarker> FindFirstMarker(std::string_view received) {
    for (const auto& entry : kUploadTexts.markers) {
        if (received.find(entry.text) != std::string_view::npos) {
            return entry.marker;
        }
    }
    return std::nullopt;
}
