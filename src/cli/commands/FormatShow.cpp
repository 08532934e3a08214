#include "cli/commands/FormatShow.h"

#include "cli/terminal/CliTexts.h"
#include "translations/TranslatedText.h"

#include "cli/terminal/TerminalText.h"
#include "format/FieldTable.h"

#include <algorithm>
#include <string>

namespace {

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
