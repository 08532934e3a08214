#include "FormatShow.h"

#include "TerminalText.h"
#include "format/FieldTable.h"
#include "format/JsonString.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

std::string Padded(const std::string& text, std::size_t width) {
    return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}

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

std::string FormatTable(const FormatFields& fields) {
    std::size_t groupWidth = 0;
    std::size_t labelWidth = 0;
    for (const FieldRow& row : kFieldTable) {
        groupWidth = std::max(groupWidth, std::strlen(GroupCaption(row.group)));
        labelWidth = std::max(labelWidth, Label(row).size());
    }
    std::string table;
    for (const FieldRow& row : kFieldTable) {
        const std::string value =
            row.IsFlag() ? (fields.*row.flag ? "on" : "off") : QuotedText(fields.*row.text);
        table += Padded(GroupCaption(row.group), groupWidth + 2) +
                 Padded(Label(row), labelWidth + 2) + value + "\n";
    }
    return table;
}

std::string FormatJson(const FormatFields& fields) {
    std::string json = "{";
    const char* separator = "\n  ";
    for (const FieldRow& row : kFieldTable) {
        const std::string value =
            row.IsFlag() ? (fields.*row.flag ? "true" : "false") : JsonString(fields.*row.text);
        json += separator + JsonString(Key(row)) + ": " + value;
        separator = ",\n  ";
    }
    return json + "\n}\n";
}
