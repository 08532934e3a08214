#include "ListenLine.h"

#include "format/JsonString.h"
#include "reading/FormatReading.h"
#include "reading/FrameText.h"
#include "reading/ReadingJson.h"

#include <cstdio>

std::string ListenLine(const std::string& frame, double seconds, const FormatFields* format,
                       bool json) {
    if (!json)
        return FrameEscapeForm(frame) + "\n";
    char time[32];
    std::snprintf(time, sizeof time, "%.3f", seconds);
    std::string line = "{\"frame\": " + JsonString(frame) +
                       ", \"length\": " + std::to_string(frame.size()) + ", \"t\": " + time;
    if (format)
        line += ", " + ReadingMembersJson(ReadFormat(*format, frame));
    return line + "}\n";
}
