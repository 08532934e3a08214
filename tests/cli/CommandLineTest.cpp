#include "cli/commands/CommandLine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

QStringList Arguments(const std::vector<const char*>& words) {
    QStringList list;
    for (const char* word : words)
        list << QString::fromUtf8(word);
    return list;
}

TEST(CommandLine, SendTakesEveryPortInOrderAndTheFormatChoice) {
    const ParsedCommandLine parsed =
        ParseCommandLine(Arguments({"send", "--port", "COM1", "-p", "/dev/ttyUSB0",
                                    "--port=ttyACM0", "f.mv4", "--timeout", "5", "--quiet"}));
    ASSERT_EQ(parsed.error, "");
    const CliRequest& r = parsed.request;
    EXPECT_EQ(r.action, CliAction::Send);
    EXPECT_EQ(r.ports, (std::vector<std::string>{"COM1", "/dev/ttyUSB0", "ttyACM0"}));
    EXPECT_FALSE(r.format.builtIn);
    EXPECT_EQ(r.format.path, "f.mv4");
    EXPECT_EQ(r.timeoutSeconds, 5);
    EXPECT_TRUE(r.quiet);
}

TEST(CommandLine, SendWithoutPortUsesTheDialogsFirstChoice) {
    const ParsedCommandLine parsed = ParseCommandLine(Arguments({"send", "--default"}));
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.request.ports, std::vector<std::string>{"COM3"});
    EXPECT_TRUE(parsed.request.format.builtIn);
    EXPECT_EQ(parsed.request.timeoutSeconds, 30);
    EXPECT_FALSE(parsed.request.quiet);
}

TEST(CommandLine, HelpVersionPortsAndShow) {
    const struct {
        std::vector<const char*> words;
        CliAction action;
        bool json;
    } cases[] = {
        {{"--version"}, CliAction::ShowVersion, false},
        {{"--help"}, CliAction::ShowHelp, false},
        {{"send", "--help"}, CliAction::ShowHelp, false},
        {{"show", "-h"}, CliAction::ShowHelp, false},
        {{"ports"}, CliAction::Ports, false},
        {{"ports", "--json"}, CliAction::Ports, true},
        {{"show", "--default", "--json"}, CliAction::Show, true},
        {{"show", "x.mv4"}, CliAction::Show, false},
    };
    for (const auto& c : cases) {
        const ParsedCommandLine parsed = ParseCommandLine(Arguments(c.words));
        SCOPED_TRACE(c.words.front());
        ASSERT_EQ(parsed.error, "");
        EXPECT_EQ(parsed.request.action, c.action);
        EXPECT_EQ(parsed.request.json, c.json);
    }
    // Each command's help names its own usage.
    EXPECT_EQ(ParseCommandLine(Arguments({"show", "--help"}))
                  .request.helpText.rfind("Usage: pelorin-cli show", 0),
              0u);
}

TEST(CommandLine, MainHelpShowsCheckAsCheckHelpDoes) {
    const std::string usage = "check (FILE.mv4 | --default) [--frame TEXT | --frame-file FILE] "
                              "[--json]";
    EXPECT_NE(ParseCommandLine(Arguments({"--help"})).request.helpText.find("\n  " + usage + "\n"),
              std::string::npos);
    EXPECT_EQ(ParseCommandLine(Arguments({"check", "--help"}))
                  .request.helpText.rfind("Usage: pelorin-cli " + usage + "\n", 0),
              0u);
}

TEST(CommandLine, CheckReadsTheFrameTextAndTakesAFrameFileAsGiven) {
    const struct {
        std::vector<const char*> words;
        FrameChoice::Source source;
        std::string bytes;
        std::string path;
    } cases[] = {
        {{"check", "--default"}, FrameChoice::Source::None, "", ""},
        {{"check", "--default", "--frame", "<LF><sp>a\\x41\\\\<lf>\\r"},
         FrameChoice::Source::Text,
         "\n aA\\\n\r",
         ""},
        {{"check", "--default", "--frame", "\xC3\xA9<"}, FrameChoice::Source::Text, "\xE9<", ""},
        {{"check", "--default", "--frame-file", "<LF>.bin"},
         FrameChoice::Source::File,
         "",
         "<LF>.bin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words.back());
        const ParsedCommandLine parsed = ParseCommandLine(Arguments(c.words));
        ASSERT_EQ(parsed.error, "");
        EXPECT_EQ(parsed.request.action, CliAction::Check);
        EXPECT_EQ(parsed.request.frame.source, c.source);
        EXPECT_EQ(parsed.request.frame.bytes, c.bytes);
        EXPECT_EQ(parsed.request.frame.path, c.path);
    }
}

TEST(CommandLine, ListenTakesThePortLineFormatAndEnds) {
    const struct {
        std::vector<const char*> words;
        std::string port;
        std::string line;
        bool formatGiven;
        bool builtIn;
        std::optional<long> frames;
        std::optional<double> seconds;
        bool json;
    } cases[] = {
        {{"listen", "--port", "COM2"}, "COM2", "9600,n,8,1", false, false, {}, {}, false},
        {{"listen", "-p", "/dev/ttyUSB0", "--line", "2400,e,7,1", "--default", "--frames", "5"},
         "/dev/ttyUSB0",
         "2400,e,7,1",
         true,
         true,
         5,
         {},
         false},
        {{"listen", "--port=ttyACM0", "f.mv4", "--seconds", "2.5", "--json", "-n", "1"},
         "ttyACM0",
         "9600,n,8,1",
         true,
         false,
         1,
         2.5,
         true},
    };
    for (const auto& c : cases) {
        const ParsedCommandLine parsed = ParseCommandLine(Arguments(c.words));
        SCOPED_TRACE(c.port);
        ASSERT_EQ(parsed.error, "");
        const CliRequest& r = parsed.request;
        EXPECT_EQ(r.action, CliAction::Listen);
        EXPECT_EQ(r.ports, std::vector<std::string>{c.port});
        EXPECT_EQ(r.line, c.line);
        EXPECT_EQ(r.formatGiven, c.formatGiven);
        EXPECT_EQ(r.format.builtIn, c.builtIn);
        EXPECT_EQ(r.format.path, c.formatGiven && !c.builtIn ? "f.mv4" : "");
        EXPECT_EQ(r.frames, c.frames);
        EXPECT_EQ(r.seconds, c.seconds);
        EXPECT_EQ(r.json, c.json);
    }
}

TEST(CommandLine, LearnFromAPortOrACaptureFromTheDefaultOrAFormat) {
    const ParsedCommandLine port = ParseCommandLine(Arguments({"learn", "-p", "COM4"}));
    ASSERT_EQ(port.error, "");
    EXPECT_EQ(port.request.action, CliAction::Learn);
    EXPECT_EQ(port.request.ports, std::vector<std::string>{"COM4"});
    EXPECT_EQ(port.request.line, "9600,n,8,1");
    EXPECT_EQ(port.request.seconds, 60);
    EXPECT_TRUE(port.request.format.builtIn);
    EXPECT_EQ(port.request.output, "");

    const ParsedCommandLine capture =
        ParseCommandLine(Arguments({"learn", "--capture-file", "c.bin", "--from", "base.mv4", "-o",
                                    "out.mv4", "--json", "--force"}));
    ASSERT_EQ(capture.error, "");
    const CliRequest& r = capture.request;
    EXPECT_TRUE(r.ports.empty());
    EXPECT_EQ(r.frame.source, FrameChoice::Source::File);
    EXPECT_EQ(r.frame.path, "c.bin");
    EXPECT_FALSE(r.format.builtIn);
    EXPECT_EQ(r.format.path, "base.mv4");
    EXPECT_EQ(r.output, "out.mv4");
    EXPECT_TRUE(r.json);
    EXPECT_TRUE(r.force);
    EXPECT_FALSE(r.seconds);
}

TEST(CommandLine, UnusableCommandLinesNameTheProblem) {
    const struct {
        std::vector<const char*> words;
        const char* problem;
    } cases[] = {
        {{}, "a command is needed"},
        {{"upload"}, "unknown command \"upload\""},
        {{"--frob"}, "Unknown option 'frob'"},
        {{"send", "--default", "--frob"}, "Unknown option 'frob'"},
        {{"send", "--default", "--port"}, "Missing value after '--port'"},
        {{"send"}, "a format file or --default is needed"},
        {{"send", "--default", "f.mv4"}, "not both"},
        {{"send", "a.mv4", "b.mv4"}, "more than one format file"},
        {{"send", "--default", "--timeout", "0"}, "--timeout needs a whole number"},
        {{"send", "--default", "--timeout", "2.5"}, "not \"2.5\""},
        {{"send", "--default", "--timeout", "86401"}, "from 1 to 86400"},
        {{"ports", "extra"}, "ports takes no argument"},
        {{"ports", "--default"}, "Unknown option 'default'"},
        {{"show", "--json"}, "a format file or --default is needed"},
        {{"listen"}, "listen needs exactly one --port"},
        {{"listen", "-p", "COM1", "-p", "COM2"}, "listen needs exactly one --port"},
        {{"listen", "-p", "COM1", "--line", "300,n,8,1"}, "the baud rate must be from 1200"},
        {{"listen", "-p", "COM1", "--line", "9600,n,8"}, "four values separated by commas"},
        {{"listen", "-p", "COM1", "--frames", "0"}, "--frames needs a whole number from 1"},
        {{"listen", "-p", "COM1", "--frames", "many"}, "not \"many\""},
        {{"listen", "-p", "COM1", "--seconds", "0"}, "--seconds needs a number of seconds"},
        {{"listen", "-p", "COM1", "--seconds", "999999999"}, "up to 604800"},
        {{"listen", "-p", "COM1", "--default", "f.mv4"}, "not both"},
        {{"learn"}, "learn needs one source"},
        {{"learn", "-p", "COM1", "--capture-file", "c.bin"}, "learn needs one source"},
        {{"learn", "-p", "COM1", "-p", "COM2"}, "give --port or --capture-file once"},
        {{"learn", "--capture-file", "c.bin", "--seconds", "5"}, "are for a port"},
        {{"learn", "-p", "COM1", "--seconds", "0"}, "--seconds needs a number of seconds"},
        {{"learn", "-p", "COM1", "--line", "9600,x,8,1"}, "parity"},
        {{"learn", "-p", "COM1", "--default", "--from", "f.mv4"}, "not both"},
        {{"learn", "-p", "COM1", "f.mv4"}, "--from FILE.mv4"},
    };
    for (const auto& c : cases) {
        const ParsedCommandLine parsed = ParseCommandLine(Arguments(c.words));
        EXPECT_NE(parsed.error.find(c.problem), std::string::npos)
            << c.problem << " / got: " << parsed.error;
    }
}

} // namespace
