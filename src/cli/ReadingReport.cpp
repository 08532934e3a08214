#include "ReadingReport.h"

#include "CliTexts.h"
#include "format/Latin1.h"
#include "reading/FormatGroups.h"
#include "reading/FrameText.h"
#include "text/Latin1Text.h"
#include "translations/TranslatedText.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Ruler lines wrap before this width, so that a long frame stays readable in a terminal.
constexpr std::size_t kRulerWidth = 78;
constexpr const char* kIndent = "  ";

// Texts here are Latin-1, one character a byte, so their widths are their sizes.
std::string Padded(const std::string& text, std::size_t width) {
    return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}

std::string Line(const std::string& latin1) {
    std::string line = latin1;
    line.erase(line.find_last_not_of(' ') + 1);
    return Latin1ToUtf8(line) + "\n";
}

std::string Quoted(const std::string& bytes) {
    return "\"" + FrameDisplayForm(bytes) + "\"";
}

// Each position over its character, as wide as the wider of the two.
std::string Ruler(const std::string& frame) {
    std::string out;
    std::string positions = kIndent;
    std::string characters = kIndent;
    for (std::size_t i = 0; i < frame.size(); ++i) {
        const std::string position = std::to_string(i);
        const std::string character = ByteDisplay(static_cast<unsigned char>(frame[i]));
        const std::size_t width = std::max(position.size(), character.size());
        if (positions.size() > std::string(kIndent).size() &&
            positions.size() + width > kRulerWidth) {
            out += Line(positions) + Line(characters);
            positions = characters = kIndent;
        }
        positions += Padded(position, width + 1);
        characters += Padded(character, width + 1);
    }
    return out + Line(positions) + Line(characters);
}

// "Frame: 20 characters, from offset 3 of the given text, positions counted from 0 at the start
// marker": the parts that hold, each a phrase of its own.
std::string FrameLine(const FoundFrame& frame) {
    QStringList parts = {
        CliTexts::tr("Frame: %n characters", nullptr, static_cast<int>(frame.text.size()))};
    if (frame.offset > 0)
        parts << CliTexts::tr("from offset %1 of the given text").arg(frame.offset);
    if (frame.readFromEnd)
        parts << CliTexts::tr("%1; positions counted from 0 at that %2")
                     .arg(Translated(ReadFromEndText(frame)),
                          FromLatin1Text(
                              MarkerName(static_cast<unsigned char>(frame.text.front()))));
    else if (!frame.text.empty())
        parts << (frame.startMarker
                      ? CliTexts::tr("positions counted from 0 at the start marker")
                      : CliTexts::tr("positions counted from 0 at its first character"));
    return Line(Latin1(parts.join(QStringLiteral(", "))));
}

std::string FrameSection(const FoundFrame& frame) {
    std::string out = FrameLine(frame);
    if (!frame.text.empty())
        out += Ruler(frame.text);
    if (frame.text.find(' ') != std::string::npos)
        out += Line(kIndent + Latin1(CliTexts::tr("%1 is a space")
                                         .arg(QChar(static_cast<unsigned char>(kVisibleSpace)))));
    return out;
}

std::string PositionsColumn(const GroupReading& group) {
    if (!group.index)
        return Latin1(CliTexts::tr("unused: Index is not a number"));
    if (!group.length)
        return Latin1(CliTexts::tr("unused: Length is not a number"));
    if (!group.used)
        return Latin1(CliTexts::tr("unused: Length %1").arg(*group.length));
    return Latin1(PositionsText(*group.index, *group.index + *group.length - 1));
}

std::string ReadingColumn(const GroupReading& group) {
    if (!group.reading)
        return {};
    return group.group == FieldGroup::Weight
               ? Quoted(*group.reading)
               : Latin1(QCoreApplication::translate("Readings", group.reading->c_str()));
}

std::string GroupTable(const FormatReading& reading) {
    std::vector<std::array<std::string, 4>> rows = {
        {Latin1(CliTexts::tr("Group")), Latin1(CliTexts::tr("Positions")),
         Latin1(CliTexts::tr("Picked")), Latin1(CliTexts::tr("Reading"))}};
    for (const GroupReading& group : reading.groups)
        rows.push_back({Latin1(GroupCaptionText(group.group)), PositionsColumn(group),
                        group.text ? Quoted(*group.text) : std::string(), ReadingColumn(group)});
    const std::size_t columns = reading.frame ? 4 : 2;
    std::array<std::size_t, 4> widths{};
    for (const auto& row : rows)
        for (std::size_t c = 0; c < columns; ++c)
            widths[c] = std::max(widths[c], row[c].size());
    std::string out;
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < columns; ++c)
            line += Padded(row[c], widths[c] + 2);
        out += Line(line);
    }
    return out;
}

std::string ProblemList(const std::vector<Problem>& problems) {
    if (problems.empty())
        return Utf8(CliTexts::tr("No problems.")) + "\n";
    std::size_t width = 0;
    for (const Problem& problem : problems)
        width = std::max(width, std::string(ProblemCodeText(problem.code)).size());
    std::string out = Utf8(CliTexts::tr("Problems:")) + "\n";
    for (const Problem& problem : problems)
        out += Line(kIndent + Padded(ProblemCodeText(problem.code), width + 2) +
                    Latin1(problem.message));
    return out;
}

} // namespace

std::string ReadingReport(const FormatReading& reading) {
    const std::string frame = reading.frame
                                  ? FrameSection(*reading.frame)
                                  : Utf8(CliTexts::tr("No frame: the format alone.")) + "\n";
    return frame + "\n" + GroupTable(reading) + "\n" + ProblemList(reading.problems);
}
