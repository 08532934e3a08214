#include "cli/listening/ListenLine.h"

#include "format/JsonString.h"
#include "reading/FormatReading.h"
#include "reading/FrameText.h"
#include "reading/ReadingJson.h"

#include <charconv>

std::string ListenLine(const std::string& frame, double seconds, const FormatView* format,
                       bool json, const std::vector<Problem>& listening) {
    if (!json)
        return FrameEscapeForm(frame) + "\n";
    // JSON's number, whatever the user's locale: printf would write "0,111" under a German one.
    char time[32];
    const std::to_chars_result written =
        std::to_chars(time, time + sizeof time, seconds, std::chars_format::fixed, 3);
    std::string line = "{\"frame\": " + JsonString(frame) +
                       ", \"length\": " + std::to_string(frame.size()) +
                       ", \"t\": " + std::string(time, written.ptr);
    if (format) {
        FormatReading reading = ReadFormat(*format, frame);
        reading.problems.insert(reading.problems.end(), listening.begin(), listening.end());
        line += ", " + ReadingMembersJson(reading);
    }
    return line + "}\n";
}
