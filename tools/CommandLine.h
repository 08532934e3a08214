#pragma once

#include <optional>
#include <string>

// The command line of a virtual device program, read without side effects.
template <class Options> struct ParsedCommandLine {
    Options options;
    bool showHelp = false;
    std::string error; // not empty when the command line cannot be used
};

// A command-line number: decimal digits only (no sign, no blank), at most `max`.
bool ParseNumberArgument(const std::string& text, long max, long& value);

// Prints the error and the help (exit status 2) or the help asked for (0); none when the program
// goes on.
std::optional<int> AnswerHelpOrError(const std::string& error, bool showHelp, const char* help);

template <class Options>
std::optional<int> AnswerHelpOrError(const ParsedCommandLine<Options>& parsed, const char* help) {
    return AnswerHelpOrError(parsed.error, parsed.showHelp, help);
}
