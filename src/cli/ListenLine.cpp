#include "ListenLine.h"

#include "format/JsonString.h"
#include "reading/FormatReading.h"
#include "reading/FrameText.h"
#include "reading/ReadingJson.h"

#include <cstdio>

std::string ListenLine(const std::string& frame, double seconds, const FormatFields* format,
                       bool json, const std::vector<Problem>& listening) {
    if (!json)
        return FrameEscapeForm(frame) + "\n";
    char time[32];
    std::snprintf(time, sizeof time, "%.3f", seconds);
    std::string line = "{\"frame\": " + JsonString(frame) +
                       ", \"length\": " + std::to_string(frame.size()) + ", \"t\": " + time;
    if (format) {
        FormatReading reading = ReadFormat(*format, frame);
        reading.problems.insert(reading.problems.end(), listening.begin(), listening.end());
        line += ", " + ReadingMembersJson(reading);
    }
    return line + "}\n";
}
