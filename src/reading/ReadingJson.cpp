#include "ReadingJson.h"

#include "format/FormatNumber.h"
#include "format/JsonString.h"

#include <algorithm>

namespace {

std::string NumberOrNull(const std::optional<std::int64_t>& value) {
    return value ? std::to_string(*value) : "null";
}

// Past what the format reads exactly, the number is the file's own digits (JSON numbers have no
// limit), without leading zeros.
std::string FormatNumberJson(const std::optional<std::int64_t>& value, const std::string& digits) {
    if (!value || *value <= kNumberCeiling)
        return NumberOrNull(value);
    return digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
}

std::string StringOrNull(const std::optional<std::string>& text) {
    return text ? JsonString(*text) : "null";
}

const char* Bool(bool value) {
    return value ? "true" : "false";
}

std::string FrameJson(const std::optional<FoundFrame>& frame) {
    if (!frame)
        return "null";
    return "{\"text\": " + JsonString(frame->text) +
           ", \"length\": " + std::to_string(frame->text.size()) +
           ", \"start_marker\": " + Bool(frame->startMarker) +
           ", \"stop_marker\": " + Bool(frame->stopMarker) +
           ", \"read_from_end\": " + Bool(frame->readFromEnd) + "}";
}

std::string GroupJson(const GroupReading& group) {
    return std::string("{\"group\": ") + JsonString(GroupCaption(group.group)) +
           ", \"used\": " + Bool(group.used) +
           ", \"index\": " + FormatNumberJson(group.index, group.indexText) +
           ", \"length\": " + FormatNumberJson(group.length, group.lengthText) +
           ", \"text\": " + StringOrNull(group.text) +
           ", \"reading\": " + StringOrNull(group.reading) + "}";
}

std::string ProblemJson(const Problem& problem) {
    return std::string("{\"code\": ") + JsonString(ProblemCodeText(problem.code)) +
           ", \"group\": " +
           (problem.subject.empty() ? "null" : JsonString(problem.subject.English())) +
           ", \"message\": " + JsonString(problem.message.English()) + "}";
}

template <typename T, typename F> std::string ListJson(const std::vector<T>& items, F item) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i)
        out += (i ? ", " : "") + item(items[i]);
    return out + "]";
}

} // namespace

std::string ReadingJson(const FormatReading& reading) {
    return "{\"frame\": " + FrameJson(reading.frame) + ", " + ReadingMembersJson(reading) + "}";
}

std::string ReadingMembersJson(const FormatReading& reading) {
    return "\"groups\": " + ListJson(reading.groups, GroupJson) +
           ", \"problems\": " + ListJson(reading.problems, ProblemJson);
}
