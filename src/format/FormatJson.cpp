#include "FormatJson.h"

#include "FieldTable.h"
#include "JsonString.h"

#include <algorithm>

namespace {

// The label on one line: the window breaks long labels with a line end.
std::string Label(const FieldRow& row) {
    std::string label = row.label;
    std::replace_if(
        label.begin(), label.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return label;
}

// The flags are known by their labels alone, as are the values outside the group boxes.
std::string Key(const FieldRow& row) {
    const std::string group = GroupCaption(row.group);
    return group.empty() || row.IsFlag() ? Label(row) : group + " " + Label(row);
}

} // namespace

std::string FieldKey(std::size_t row) {
    return Key(kFieldTable.at(row));
}

std::string FormatJson(const FormatFields& fields, JsonLayout layout) {
    const bool lines = layout == JsonLayout::Lines;
    std::string json = "{";
    const char* separator = lines ? "\n  " : "";
    for (const FieldRow& row : kFieldTable) {
        const std::string value =
            row.IsFlag() ? (fields.*row.flag ? "true" : "false") : JsonString(fields.*row.text);
        json += separator + JsonString(Key(row)) + ": " + value;
        separator = lines ? ",\n  " : ", ";
    }
    return json + (lines ? "\n}\n" : "}");
}
