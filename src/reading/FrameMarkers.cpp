#include "FrameMarkers.h"

#include "FormatView.h"

FrameMarkers MarkersOf(const FormatView& format) {
    return {format.Code(&FormatFields::startMarker), format.Code(&FormatFields::stopMarker),
            format.Number(&FormatFields::totalLength)};
}

FrameMarkers MarkersOf(const FormatFields& format) {
    return MarkersOf(FormatView(format));
}
