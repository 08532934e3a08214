#include "cli/commands/ReadingReport.h"

#include "cli/terminal/CliTexts.h"
#include "reading/FormatGroups.h"
#include "reading/FrameText.h"
#include "reading/ValueMeaning.h"
#include "text/Latin1Text.h"
#include "translations/TranslatedText.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Ruler lines wrap before this width, so that a long frame stays readable in a terminal.
constexpr std::size_t kRulerWidth = 78;
constexpr const char* kIndent = "  ";

// One character a column: frames and values come in as Latin-1, the translated texts as they are.
QString Padded(const QString& text, std::size_t width) {
    return text.leftJustified(static_cast<qsizetype>(width));
}

QString Padded(const std::string& latin1, std::size_t width) {
    return Padded(FromLatin1Text(latin1), width);
}

std::string Line(QString line) {
    while (line.endsWith(QLatin1Char(' ')))
        line.chop(1);
    return Utf8(line) + "\n";
}

QString Quoted(const std::string& bytes) {
    return QLatin1Char('"') + FromLatin1Text(FrameDisplayForm(bytes)) + QLatin1Char('"');
}

// Each position over its character, as wide as the wider of the two.
std::string Ruler(const std::string& frame) {
    const QString indent = QString::fromLatin1(kIndent);
    std::string out;
    QString positions = indent;
    QString characters = indent;
    for (std::size_t i = 0; i < frame.size(); ++i) {
        const QString position = QString::number(i);
        const QString character = FromLatin1Text(ByteDisplay(static_cast<unsigned char>(frame[i])));
        const auto width = static_cast<std::size_t>(std::max(position.size(), character.size()));
        if (positions.size() > indent.size() &&
            static_cast<std::size_t>(positions.size()) + width > kRulerWidth) {
            out += Line(positions) + Line(characters);
            positions = characters = indent;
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
    return Line(parts.join(QStringLiteral(", ")));
}

std::string FrameSection(const FoundFrame& frame) {
    std::string out = FrameLine(frame);
    if (!frame.text.empty())
        out += Ruler(frame.text);
    if (frame.text.find(' ') != std::string::npos)
        out += Line(
            QString::fromLatin1(kIndent) +
            CliTexts::tr("%1 is a space").arg(QChar(static_cast<unsigned char>(kVisibleSpace))));
    return out;
}

QString PositionsColumn(const GroupReading& group) {
    if (!group.index)
        return CliTexts::tr("unused: Index is not a number");
    if (!group.length)
        return CliTexts::tr("unused: Length is not a number");
    if (!group.used)
        return CliTexts::tr("unused: Length %1").arg(*group.length);
    return Translated(PositionsText(*group.index, *group.index + *group.length - 1));
}

QString ReadingColumn(const GroupReading& group) {
    if (!group.reading)
        return {};
    return group.group == FieldGroup::Weight
               ? Quoted(*group.reading)
               : QCoreApplication::translate(ReadingContext(group.group, *group.reading),
                                             group.reading->c_str());
}

std::string GroupTable(const FormatReading& reading) {
    std::vector<std::array<QString, 4>> rows = {{CliTexts::tr("Group"), CliTexts::tr("Positions"),
                                                 CliTexts::tr("Picked"), CliTexts::tr("Reading")}};
    for (const GroupReading& group : reading.groups)
        rows.push_back({Translated(GroupCaptionText(group.group)), PositionsColumn(group),
                        group.text ? Quoted(*group.text) : QString(), ReadingColumn(group)});
    const std::size_t columns = reading.frame ? 4 : 2;
    std::array<std::size_t, 4> widths{};
    for (const auto& row : rows)
        for (std::size_t c = 0; c < columns; ++c)
            widths[c] = std::max(widths[c], static_cast<std::size_t>(row[c].size()));
    std::string out;
    for (const auto& row : rows) {
        QString line;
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
        out += Line(QString::fromLatin1(kIndent) +
                    Padded(std::string(ProblemCodeText(problem.code)), width + 2) +
                    Translated(problem.message));
    return out;
}

} // namespace

std::string ReadingReport(const FormatReading& reading) {
    const std::string frame = reading.frame
                                  ? FrameSection(*reading.frame)
                                  : Utf8(CliTexts::tr("No frame: the format alone.")) + "\n";
    return frame + "\n" + GroupTable(reading) + "\n" + ProblemList(reading.problems);
}
