#include "cli/commands/LearnReport.h"

#include "cli/terminal/CliTexts.h"
#include "reading/ValueMeaning.h"
#include "translations/TranslatedText.h"

#include "cli/commands/FormatShow.h"
#include "cli/terminal/TerminalText.h"
#include "format/FieldTable.h"
#include "format/FormatJson.h"
#include "format/JsonString.h"
#include "format/Latin1.h"

#include <algorithm>
#include <cstdlib>

namespace {

std::string StreamLine(const FormatProposal& proposal) {
    const int frames = static_cast<int>(proposal.stream.frames);
    const QString length =
        CliTexts::tr("%n characters", nullptr, std::atoi(proposal.format.totalLength.c_str()));
    if (const std::size_t aside = proposal.stream.SetAside(); aside > 0)
        return Utf8(CliTexts::tr("Learned from %n frames of %1; %2 of other lengths set aside.",
                                 nullptr, frames)
                        .arg(length, CliTexts::tr("%n frames", nullptr, static_cast<int>(aside)))) +
               "\n";
    return Utf8(CliTexts::tr("Learned from %n frames of %1.", nullptr, frames).arg(length)) + "\n";
}

std::string Shown(const LearnedValue& value, const std::string& text) {
    return kFieldTable[value.row].IsFlag()
               ? Utf8(text == "1" ? CliTexts::tr("on") : CliTexts::tr("off"))
               : QuotedText(text);
}

} // namespace

std::string LearnReport(const FormatProposal& proposal) {
    // What no format can read comes first: it decides whether the rest can be used.
    std::string report;
    if (!proposal.unreadable.empty()) {
        report += Utf8(CliTexts::tr("No format can read:")) + "\n";
        for (const UndecidedValue& value : proposal.unreadable)
            report += "  " + Utf8(value.subject) + ": " + Utf8(value.reason) + "\n";
        report += "\n";
    }
    for (const CoreText& note : proposal.notes)
        report += Utf8(note) + "\n\n";
    report += StreamLine(proposal) + "\n" +
              Utf8(CliTexts::tr("Learned (* changed from the base):")) + "\n";
    qsizetype width = 0;
    for (const LearnedValue& value : proposal.decided)
        width = std::max(width, Translated(FieldNameText(value.row)).size());
    for (const LearnedValue& value : proposal.decided) {
        const std::string after = Shown(value, value.after);
        const std::string change =
            value.Changed()
                ? "* " + Utf8(CliTexts::tr("%1 (was %2)")
                                  .arg(QString::fromStdString(after),
                                       QString::fromStdString(Shown(value, value.before))))
                : "  " + after;
        report += "  " + Utf8(Translated(FieldNameText(value.row)).leftJustified(width + 1)) +
                  change + ", " +
                  Utf8(QCoreApplication::translate("Learning", ConfidenceText(value.confidence))) +
                  ": " + Utf8(value.evidence) + "\n";
    }
    if (!proposal.undecided.empty()) {
        report += "\n" + Utf8(CliTexts::tr("Not learned:")) + "\n";
        for (const UndecidedValue& value : proposal.undecided)
            report += "  " + Utf8(value.subject) + ": " + Utf8(value.reason) + "\n";
    }
    report += "\n" + Utf8(CliTexts::tr("Steps:")) + "\n";
    for (const StepProgress& step : proposal.steps) {
        const QString text = QCoreApplication::translate("Learning", step.text);
        report += std::string("  [") + (step.done ? "x" : " ") + "] " +
                  Utf8((step.optional
                            ? CliTexts::tr("%1 (optional): %n frames", nullptr,
                                           static_cast<int>(step.frames))
                            : CliTexts::tr("%1: %n frames", nullptr, static_cast<int>(step.frames)))
                           .arg(text)) +
                  "\n";
    }
    return report;
}

std::string LearnJson(const FormatProposal& proposal) {
    std::string json = "{\n  \"stream\": {\"bytes\": " + std::to_string(proposal.stream.bytes) +
                       ", \"frames\": " + std::to_string(proposal.stream.frames) +
                       ", \"setAside\": {";
    const char* separator = "";
    for (const auto& [length, count] : proposal.stream.setAsideByLength) {
        json += separator + JsonString(std::to_string(length)) + ": " + std::to_string(count);
        separator = ", ";
    }
    json += "}},\n  \"values\": {";
    separator = "\n    ";
    for (const LearnedValue& value : proposal.decided) {
        const bool flag = kFieldTable[value.row].IsFlag();
        const auto shown = [flag](const std::string& text) {
            return flag ? std::string(text == "1" ? "true" : "false") : JsonString(text);
        };
        json += separator + JsonString(FieldKey(value.row)) +
                ": {\"value\": " + shown(value.after) + ", \"before\": " + shown(value.before) +
                ", \"changed\": " + (value.Changed() ? "true" : "false") +
                ", \"confidence\": " + JsonString(ConfidenceText(value.confidence)) +
                ", \"evidence\": " + JsonString(value.evidence.English()) + "}";
        separator = ",\n    ";
    }
    json += "\n  },\n  \"undecided\": [";
    separator = "\n    ";
    for (const UndecidedValue& value : proposal.undecided) {
        std::string keys;
        for (const std::size_t row : value.rows)
            keys += (keys.empty() ? "" : ", ") + JsonString(FieldKey(row));
        json += std::string(separator) + "{\"subject\": " + JsonString(value.subject.English()) +
                ", \"values\": [" + keys + "], \"reason\": " + JsonString(value.reason.English()) +
                "}";
        separator = ",\n    ";
    }
    json += "\n  ],\n  \"unreadable\": [";
    separator = "\n    ";
    for (const UndecidedValue& value : proposal.unreadable) {
        json += std::string(separator) + "{\"value\": " + JsonString(value.subject.English()) +
                ", \"reason\": " + JsonString(value.reason.English()) + "}";
        separator = ",\n    ";
    }
    json += "\n  ],\n  \"notes\": [";
    separator = "\n    ";
    for (const CoreText& note : proposal.notes) {
        json += std::string(separator) + JsonString(note.English());
        separator = ",\n    ";
    }
    json += "\n  ],\n  \"steps\": [";
    separator = "\n    ";
    for (const StepProgress& step : proposal.steps) {
        json += std::string(separator) + "{\"step\": " + JsonString(step.text) +
                ", \"optional\": " + (step.optional ? "true" : "false") +
                ", \"frames\": " + std::to_string(step.frames) +
                ", \"done\": " + (step.done ? "true" : "false") + "}";
        separator = ",\n    ";
    }
    return json + "\n  ]\n}\n";
}
