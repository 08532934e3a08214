#include "FormatShow.h"

#include "CliTexts.h"
#include "translations/TranslatedText.h"

#include "TerminalText.h"
#include "format/FieldTable.h"
#include "format/JsonString.h"

#include <algorithm>
#include <cstring>
#include <string>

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

// The group and the label as the window shows them, in its language.
QString ShownGroup(const FieldRow& row) {
    return Translated(GroupCaptionText(row.group));
}

QString ShownLabel(const FieldRow& row) {
    return Translated(
        CoreText(TextSource{"MainWindow", row.label}).Finished(CoreText::Finish::OneLine));
}

std::string PaddedCell(const QString& text, qsizetype width) {
    return Utf8(text.leftJustified(width));
}

} // namespace

std::string FieldKey(std::size_t row) {
    return Key(kFieldTable.at(row));
}

std::string FormatTable(const FormatFields& fields) {
    qsizetype groupWidth = 0;
    qsizetype labelWidth = 0;
    for (const FieldRow& row : kFieldTable) {
        groupWidth = std::max(groupWidth, ShownGroup(row).size());
        labelWidth = std::max(labelWidth, ShownLabel(row).size());
    }
    std::string table;
    for (const FieldRow& row : kFieldTable) {
        const std::string value =
            row.IsFlag() ? Utf8(fields.*row.flag ? CliTexts::tr("on") : CliTexts::tr("off"))
                         : QuotedText(fields.*row.text);
        table += PaddedCell(ShownGroup(row), groupWidth + 2) +
                 PaddedCell(ShownLabel(row), labelWidth + 2) + value + "\n";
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
