#include "LearnReport.h"

#include "FormatShow.h"
#include "TerminalText.h"
#include "format/FieldTable.h"
#include "format/JsonString.h"
#include "format/Latin1.h"

#include <algorithm>

namespace {

std::string Padded(const std::string& text, std::size_t width) {
    return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}

std::string StreamLine(const FormatProposal& proposal) {
    std::string line = "Learned from " + std::to_string(proposal.stream.frames) + " frames of " +
                       proposal.format.totalLength + " characters";
    if (const std::size_t aside = proposal.stream.SetAside(); aside > 0)
        line += "; " + std::to_string(aside) + " of other lengths set aside";
    return line + ".\n";
}

std::string Value(const LearnedValue& value) {
    return kFieldTable[value.row].IsFlag() ? (value.after == "1" ? "on" : "off")
                                           : QuotedText(value.after);
}

std::string Before(const LearnedValue& value) {
    return kFieldTable[value.row].IsFlag() ? (value.before == "1" ? "on" : "off")
                                           : QuotedText(value.before);
}

} // namespace

std::string LearnReport(const FormatProposal& proposal) {
    std::string report = StreamLine(proposal) + "\nLearned (* changed from the base):\n";
    std::size_t width = 0;
    for (const LearnedValue& value : proposal.decided)
        width = std::max(width, FieldKey(value.row).size());
    for (const LearnedValue& value : proposal.decided) {
        const std::string change = value.Changed()
                                       ? "* " + Value(value) + " (was " + Before(value) + ")"
                                       : "  " + Value(value);
        report += "  " + Padded(FieldKey(value.row), width + 1) + change + ", " +
                  ConfidenceText(value.confidence) + ": " + Latin1ToUtf8(value.evidence) + "\n";
    }
    if (!proposal.undecided.empty()) {
        report += "\nNot learned:\n";
        for (const UndecidedValue& value : proposal.undecided)
            report += "  " + value.subject + ": " + Latin1ToUtf8(value.reason) + "\n";
    }
    report += "\nSteps:\n";
    for (const StepProgress& step : proposal.steps)
        report += std::string("  [") + (step.done ? "x" : " ") + "] " + step.text +
                  (step.optional ? " (optional)" : "") + ": " + std::to_string(step.frames) +
                  " frames\n";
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
                ", \"evidence\": " + JsonString(value.evidence) + "}";
        separator = ",\n    ";
    }
    json += "\n  },\n  \"undecided\": [";
    separator = "\n    ";
    for (const UndecidedValue& value : proposal.undecided) {
        std::string keys;
        for (const std::size_t row : value.rows)
            keys += (keys.empty() ? "" : ", ") + JsonString(FieldKey(row));
        json += std::string(separator) + "{\"subject\": " + JsonString(value.subject) +
                ", \"values\": [" + keys + "], \"reason\": " + JsonString(value.reason) + "}";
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
