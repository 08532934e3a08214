#pragma once

#include <QStringList>

#include <optional>
#include <string>
#include <vector>

enum class CliAction { Send, Ports, Show, Check, Listen, Learn, Record, ShowHelp, ShowVersion };

// Where the format comes from: a format file, or the built-in default.
struct FormatChoice {
    bool builtIn = false;
    std::string path; // when not builtIn: as given on the command line, as ArgumentBytes gives it
};

// The frame that check reads the format against: none, a text already read from its escapes and
// names, or a file of raw bytes.
struct FrameChoice {
    enum class Source { None, Text, File };
    Source source = Source::None;
    std::string bytes; // Text: the frame's bytes
    std::string path;  // File: as given on the command line, as ArgumentBytes gives it
};

// What the command line asks for. Texts are 8-bit, as the ports and files take them.
struct CliRequest {
    CliAction action = CliAction::ShowHelp;
    std::vector<std::string> ports; // send: every --port, in order; listen, learn: the one;
                                    // record: the one asked about, if any
    FormatChoice format;            // send, show, check, listen (when formatGiven); learn: base
    bool formatGiven = true;        // listen: without a format the default's markers are used
    FrameChoice frame;              // check; learn: the capture file, when not a port
    int timeoutSeconds = 30;        // send
    bool quiet = false;             // send
    bool force = false;             // send: a file not shaped like a format is sent all the same;
                                    // learn: the output file is overwritten
    bool json = false;              // ports, show, check, listen, learn, record
    bool watch = false;             // ports: each change until Ctrl+C
    std::string line;               // listen, learn: the line settings, "9600,n,8,1"
    std::optional<long> frames;     // listen: end after this many frames
    std::optional<double> seconds;  // listen, learn: end after this long
    std::string output;   // learn: where to write the learned format (as ArgumentBytes gives it)
    std::string record;   // send: the upload record to append to; record: the one to read (as
                          // ArgumentBytes gives it)
    std::string helpText; // ShowHelp: the text for the program or the command
};

struct ParsedCommandLine {
    CliRequest request;
    std::string error; // not empty when the command line cannot be used
};

// Reads the arguments that follow the program's name (as ProgramArguments gives them, so that
// paths keep their bytes). Has no side effects.
ParsedCommandLine ParseCommandLine(const QStringList& arguments);

inline constexpr const char* kProgramName = "pelorin-cli";
