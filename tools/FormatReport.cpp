#include "FormatReport.h"

#include "format/FieldTable.h"
#include "format/FormatFields.h"
#include "format/FormatMessage.h"
#include "format/QuotedLatin1.h"

#include <algorithm>

namespace {

std::string FieldName(const FieldRow& row) {
    std::string name = GroupCaption(row.group);
    if (!name.empty())
        name += ' ';
    name += row.label;
    // A label may be split over two lines in the window.
    std::replace(name.begin(), name.end(), '\r', ' ');
    return name;
}

} // namespace

std::string VisibleText(const std::string& value) {
    return QuotedLatin1(value, QuoteStyle::Ascii);
}

std::string FormatReport(const std::string& message) {
    FormatFields fields;
    DecodeFormat(message, fields);
    std::size_t width = 0;
    for (const FieldRow& row : kFieldTable)
        width = std::max(width, FieldName(row).size());
    std::string report;
    for (const FieldRow& row : kFieldTable) {
        std::string name = FieldName(row);
        name.resize(width + 2, ' ');
        report += "  " + name;
        report += row.IsFlag() ? std::to_string(fields.*row.flag) : VisibleText(fields.*row.text);
        report += '\n';
    }
    return report;
}
