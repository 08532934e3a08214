#pragma once

#include <optional>
#include <string>

// The command line of a virtual device program, read without side effects.
template <class Options> struct ParsedCommandLine {
    Options options;
    bool showHelp = false;
    bool showVersion = false;
    std::string error; // not empty when the command line cannot be used
};

// A command-line number: decimal digits only (no sign, no blank), at most `max`.
bool ParseNumberArgument(const std::string& text, long max, long& value);

// The options every device program takes: --help (or -h) and --version. Returns whether the
// argument was one of them.
template <class Options>
bool ReadCommonOption(const std::string& argument, ParsedCommandLine<Options>& parsed) {
    if (argument == "--help" || argument == "-h")
        parsed.showHelp = true;
    else if (argument == "--version")
        parsed.showVersion = true;
    else
        return false;
    return true;
}

// Prints the error and the help (exit status 2), the help asked for or the version ("PROGRAM
// VERSION", 0); none when the program goes on. Output that cannot be written (a full disk, a
// closed pipe) is said on standard error and gives 1.
std::optional<int> AnswerHelpOrError(const char* program, const std::string& error, bool showHelp,
                                     bool showVersion, const char* help);

template <class Options>
std::optional<int> AnswerHelpOrError(const char* program, const ParsedCommandLine<Options>& parsed,
                                     const char* help) {
    return AnswerHelpOrError(program, parsed.error, parsed.showHelp, parsed.showVersion, help);
}
