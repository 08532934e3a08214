#include "cli/commands/CommandLine.h"

#include "cli/commands/ArgumentText.h"
#include "cli/terminal/CliTexts.h"

#include "reading/FrameText.h"
#include "text/Latin1Text.h"
#include "transfer/ListenLineSettings.h"
#include "transfer/PortMapping.h"
#include "transfer/SerialControl.h"
#include "translations/TranslatedText.h"

#include <QCommandLineParser>

namespace {

constexpr int kLongestTimeoutSeconds = 24 * 60 * 60;
constexpr double kLongestListenSeconds = 7 * 24 * 60 * 60;

const char* const kProgramHelp = QT_TRANSLATE_NOOP(
    "CliTexts",
    "Usage: pelorin-cli COMMAND [options]\n"
    "\n"
    "Uploads MV481 formats to one display or many at once, lists serial ports, shows\n"
    "formats and listens to weighing instruments, without the window.\n"
    "\n"
    "Commands:\n"
    "  send [--port PORT]... [--record FILE] (FILE.mv4 | --default)\n"
    "                  upload a format file or the built-in default format\n"
    "  ports [--json] [--watch]\n"
    "                  list the serial ports of this machine, or follow them\n"
    "  show (FILE.mv4 | --default) [--json]\n"
    "                  show a format value by value\n"
    "  check (FILE.mv4 | --default) [--frame TEXT | --frame-file FILE] [--json]\n"
    "                  read a format against a frame of the instrument's output\n"
    "  listen --port PORT [--line 9600,n,8,1] [FILE.mv4 | --default] [--frames N]\n"
    "         [--seconds S] [--json]\n"
    "                  print the frames a weighing instrument sends, as they come\n"
    "  learn (--port PORT [--line 9600,n,8,1] [--seconds S] | --capture-file FILE)\n"
    "        [--default | --from FILE.mv4] [-o OUT.mv4] [--json] [--force]\n"
    "                  learn a format from the frames an instrument sends\n"
    "  record FILE [--port PORT] [--json]\n"
    "                  show the last upload to each port that ended done, from a record\n"
    "\n"
    "Options:\n"
    "  -h, --help      show this text; COMMAND --help shows the command's options\n"
    "  -v, --version   show the program's version\n"
    "\n"
    "Exit status: 0 success, 1 an upload failed or its record could not be written, check\n"
    "found problems, listen or learn heard no frame, record found no upload done, or the output\n"
    "could not be written (for check: 2), 2 bad usage or an unreadable\n"
    "file (learn: or an output file it may not write), 3 learn: no format can read the frames,\n"
    "%1 interrupted by %2, every port closed (not listen\n"
    "and learn for %3: it ends them, with 0 when a frame came, 1 when none did).\n");

// What the help names that differs by platform, each language's clause written once.
struct PlatformHelp {
    const char* ports;      // the serial ports a --port names
    const char* statuses;   // the exit statuses of an interruption, as they are
    const char* interrupts; // what interrupts, in that order
    const char* ending;     // what ends listen and learn
};

constexpr PlatformHelp kLinuxHelp = {
    QT_TRANSLATE_NOOP("CliTexts", "COM1 to COM10, a device name such as ttyUSB0, a path"),
    "130, 143, 129", QT_TRANSLATE_NOOP("CliTexts", "Ctrl+C, SIGTERM, SIGHUP"),
    QT_TRANSLATE_NOOP("CliTexts", "Ctrl+C")};
constexpr PlatformHelp kWindowsHelp = {
    QT_TRANSLATE_NOOP("CliTexts", "COM1 to COM256, also written \\\\.\\COM12"), "130",
    QT_TRANSLATE_NOOP("CliTexts", "Ctrl+C or Ctrl+Break"),
    QT_TRANSLATE_NOOP("CliTexts", "Ctrl+C or Ctrl+Break")};
constexpr const PlatformHelp& kHelp =
    kThisPortSystem == PortSystem::Windows ? kWindowsHelp : kLinuxHelp;

QCommandLineOption HelpOption() {
    return {{"h", "help"}, CliTexts::tr("Show this text.")};
}

// The options that every command shares with the format choice.
QCommandLineOption DefaultOption() {
    return {"default", CliTexts::tr("Use the built-in default format instead of a file.")};
}

QCommandLineOption JsonOption() {
    return {"json", CliTexts::tr("Write JSON instead of a table.")};
}

// The heading of the parser's options, in Qt's own translation (not in the program's: lupdate
// does not see it here).
constexpr const char* kQtContext = "QCommandLineParser";
constexpr const char* kQtOptions = "Options:";

// The parser's own text of the options (in Qt's translation), under a usage line and
// description of ours.
std::string CommandHelp(const QCommandLineParser& parser, const char* usage,
                        const QString& description) {
    QString generated = parser.helpText();
    const int options = generated.indexOf(QCoreApplication::translate(kQtContext, kQtOptions));
    return Utf8(CliTexts::tr("Usage: pelorin-cli %1").arg(QLatin1String(usage)) +
                QStringLiteral("\n\n") + description + QStringLiteral("\n\n") +
                (options >= 0 ? generated.mid(options) : generated));
}

// Adds --help to the command's options and parses its arguments. False when the command is not
// to run: the error is set, or the request shows the command's help.
bool ParseCommand(QCommandLineParser& parser, const QStringList& arguments, const char* usage,
                  const QString& description, CliRequest& request, std::string& error) {
    const QCommandLineOption help = HelpOption();
    parser.addOption(help);
    if (!parser.parse(arguments)) {
        error = Utf8(parser.errorText());
        return false;
    }
    if (!parser.isSet(help))
        return true;
    request.action = CliAction::ShowHelp;
    request.helpText = CommandHelp(parser, usage, description);
    return false;
}

// FILE or --default, exactly one of them.
std::string ReadFormatChoice(const QCommandLineParser& parser, const QCommandLineOption& builtIn,
                             FormatChoice& choice) {
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return Utf8(CliTexts::tr("more than one format file was given: %1")
                        .arg(QString::fromStdString(ShownPath(ArgumentBytes(files.join(", "))))));
    choice.builtIn = parser.isSet(builtIn);
    if (choice.builtIn && !files.isEmpty())
        return Utf8(CliTexts::tr("give either a format file or --default, not both"));
    if (!choice.builtIn && files.isEmpty())
        return Utf8(CliTexts::tr("a format file or --default is needed"));
    if (!choice.builtIn)
        choice.path = ArgumentBytes(files.front());
    return {};
}

// A --port as given, unless this system has no serial port by that name.
std::string AddPort(const QString& text, CliRequest& request) {
    std::string port = ToLatin1Text(text);
    if (const CoreText refusal = PortRefusal(port); !refusal.empty())
        return Utf8(refusal);
    request.ports.push_back(std::move(port));
    return {};
}

std::string ParseSend(const QStringList& arguments, CliRequest& request) {
    QCommandLineParser parser;
    const QCommandLineOption port(
        {"p", "port"},
        CliTexts::tr("A port to upload to: %1, or a port of a serial device server, "
                     "rfc2217://HOST:PORT or socket://HOST:PORT. Give it once for each display; "
                     "%2 when none is given.")
            .arg(CliTexts::tr(kHelp.ports), QLatin1String(kInitialPort)),
        "PORT");
    const QCommandLineOption builtIn = DefaultOption();
    const QCommandLineOption timeout(
        {"t", "timeout"},
        CliTexts::tr("How long to wake a display that does not answer \"Ready\", and how long "
                     "to wait for any answer after that (default 30)."),
        "SECONDS");
    const QCommandLineOption quiet(
        {"q", "quiet"},
        CliTexts::tr("Print only failures, and the warning about a format's problems."));
    const QCommandLineOption force(
        "force", CliTexts::tr("Send a file even when it does not hold the 38 values of a format."));
    const QCommandLineOption record(
        "record",
        CliTexts::tr("Append one line per port to this upload record: when, the port, the format "
                     "file, the SHA-256 of the characters sent, their values and how the upload "
                     "ended."),
        "FILE");
    parser.addOptions({port, builtIn, timeout, quiet, force, record});
    parser.addPositionalArgument("FILE.mv4", CliTexts::tr("The format file to upload."));
    std::string error;
    if (!ParseCommand(parser, arguments,
                      "send [--port PORT]... [--record FILE] (FILE.mv4 | --default)",
                      CliTexts::tr("Uploads the format to every port given, all at the same time, "
                                   "with the conversation of the\nSend Format dialog: "
                                   "19200,n,8,1, the wake code until \"Ready\", one character "
                                   "per \"~\",\nthen \"Done\"."),
                      request, error))
        return error;
    request.action = CliAction::Send;
    for (const QString& name : parser.values(port)) {
        if (std::string refused = AddPort(name, request); !refused.empty())
            return refused;
    }
    if (request.ports.empty())
        request.ports.emplace_back(kInitialPort);
    if (parser.isSet(timeout)) {
        bool number = false;
        const int seconds = parser.value(timeout).toInt(&number);
        if (!number || seconds < 1 || seconds > kLongestTimeoutSeconds)
            return Utf8(
                CliTexts::tr("--timeout needs a whole number of seconds from 1 to %1, not \"%2\"")
                    .arg(QString::number(kLongestTimeoutSeconds), parser.value(timeout)));
        request.timeoutSeconds = seconds;
    }
    request.quiet = parser.isSet(quiet);
    request.force = parser.isSet(force);
    if (parser.isSet(record))
        request.record = ArgumentBytes(parser.value(record));
    return ReadFormatChoice(parser, builtIn, request.format);
}

std::string ParseRecord(const QStringList& arguments, CliRequest& request) {
    QCommandLineParser parser;
    const QCommandLineOption port(
        {"p", "port"},
        CliTexts::tr("Only this port: as given to send, or another name of the same device or "
                     "server."),
        "PORT");
    const QCommandLineOption json = JsonOption();
    parser.addOptions({port, json});
    parser.addPositionalArgument("FILE", CliTexts::tr("The upload record to read."));
    std::string error;
    if (!ParseCommand(
            parser, arguments, "record FILE [--port PORT] [--json]",
            CliTexts::tr("Shows, for each port of the upload record, the last upload that ended "
                         "done: time, port,\ndevice or server, format file, outcome and SHA-256 "
                         "of the characters sent, separated by\ntabs. --json gives those records' "
                         "lines as they stand, with the values sent.\nExit status: 0 an upload "
                         "shown, 1 none ended done, 2 bad usage or an unreadable record."),
            request, error))
        return error;
    const QStringList files = parser.positionalArguments();
    if (files.size() != 1)
        return Utf8(CliTexts::tr("record needs one upload record file"));
    const QStringList ports = parser.values(port);
    if (ports.size() > 1)
        return Utf8(CliTexts::tr("give --port once"));
    request.action = CliAction::Record;
    request.record = ArgumentBytes(files.front());
    request.json = parser.isSet(json);
    return ports.isEmpty() ? std::string() : AddPort(ports.front(), request);
}

std::string ParsePorts(const QStringList& arguments, CliRequest& request) {
    QCommandLineParser parser;
    const QCommandLineOption json = JsonOption();
    const QCommandLineOption watch(
        "watch", CliTexts::tr("Print the ports this machine adds to COM1 to COM10, then each port "
                              "that comes or goes (\"+\" or \"-\" first), as it happens, until "
                              "Ctrl+C."));
    parser.addOptions({json, watch});
    std::string error;
    if (!ParseCommand(
            parser, arguments, "ports [--json] [--watch]",
            CliTexts::tr("Lists the ports that the Send Format dialog offers, one a line: name, "
                         "device path,\ndescription, manufacturer and serial number, separated by "
                         "tabs (empty when not known)."),
            request, error))
        return error;
    if (!parser.positionalArguments().isEmpty())
        return Utf8(CliTexts::tr("ports takes no argument: %1")
                        .arg(parser.positionalArguments().join(QLatin1Char(' '))));
    request.action = CliAction::Ports;
    request.json = parser.isSet(json);
    request.watch = parser.isSet(watch);
    return {};
}

std::string ParseShow(const QStringList& arguments, CliRequest& request) {
    QCommandLineParser parser;
    const QCommandLineOption builtIn = DefaultOption();
    const QCommandLineOption json = JsonOption();
    parser.addOptions({builtIn, json});
    parser.addPositionalArgument("FILE.mv4", CliTexts::tr("The format file to show."));
    std::string error;
    if (!ParseCommand(
            parser, arguments, "show (FILE.mv4 | --default) [--json]",
            CliTexts::tr("Shows the format value by value: group, label and value, texts in "
                         "quotes.\n--json gives an object keyed by group and label, for instance "
                         "\"Motion Flag On\"."),
            request, error))
        return error;
    request.action = CliAction::Show;
    request.json = parser.isSet(json);
    return ReadFormatChoice(parser, builtIn, request.format);
}

// --frame as bytes: every character must be Latin-1 before its escapes and names are read.
std::string ReadFrameText(const QString& text, FrameChoice& frame) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!IsLatin1(text.at(i)))
            return Utf8(CliTexts::tr("--frame has a character that is not 8-bit (Latin-1) at "
                                     "character %1: write bytes as \\xHH")
                            .arg(i + 1));
    const FrameTextParse parse = ParseFrameText(ToLatin1Text(text));
    if (!parse.Ok())
        return Utf8(CliTexts::tr("--frame: %1").arg(Translated(parse.error)));
    frame.source = FrameChoice::Source::Text;
    frame.bytes = parse.bytes;
    return {};
}

std::string ParseCheck(const QStringList& arguments, CliRequest& request) {
    QCommandLineParser parser;
    const QCommandLineOption builtIn = DefaultOption();
    const QCommandLineOption json = JsonOption();
    const QCommandLineOption frameText(
        "frame",
        CliTexts::tr(
            "The frame as text: \\r, \\n, \\t, \\\\, \\xHH and control names such as <LF>."),
        "TEXT");
    const QCommandLineOption frameFile(
        "frame-file",
        CliTexts::tr("A file that holds the frame's bytes as they are, such as a capture."),
        "FILE");
    parser.addOptions({builtIn, frameText, frameFile, json});
    parser.addPositionalArgument("FILE.mv4",
                                 CliTexts::tr("The format file to read the frame with."));
    std::string error;
    if (!ParseCommand(
            parser, arguments,
            "check (FILE.mv4 | --default) [--frame TEXT | --frame-file FILE] [--json]",
            CliTexts::tr(
                "Reads the format as the display would: the frame runs from the first start "
                "marker to the first\nstop marker after it, positions counted from 0 at the start "
                "marker. Shows the frame, each\ngroup's positions, picked characters and reading, "
                "then the problems with their codes;\nwithout a frame, the problems of the format "
                "alone. --json gives one object: frame, groups,\nproblems.\n"
                "Exit status: 0 no problem, 1 problems found, 2 bad usage, an unreadable file or "
                "output that\ncould not be written."),
            request, error))
        return error;
    request.action = CliAction::Check;
    request.json = parser.isSet(json);
    const QStringList texts = parser.values(frameText);
    const QStringList files = parser.values(frameFile);
    if (texts.size() + files.size() > 1)
        return Utf8(CliTexts::tr("give one frame: --frame or --frame-file, once"));
    if (!texts.isEmpty()) {
        if (std::string malformed = ReadFrameText(texts.front(), request.frame); !malformed.empty())
            return malformed;
    } else if (!files.isEmpty()) {
        request.frame.source = FrameChoice::Source::File;
        request.frame.path = ArgumentBytes(files.front());
    }
    return ReadFormatChoice(parser, builtIn, request.format);
}

QCommandLineOption InstrumentPortOption() {
    return {{"p", "port"},
            CliTexts::tr("The instrument's port: %1, or rfc2217://HOST:PORT or "
                         "socket://HOST:PORT on a serial device server.")
                .arg(CliTexts::tr(kHelp.ports)),
            "PORT"};
}

QCommandLineOption LineOption() {
    return {{"l", "line"},
            CliTexts::tr("The instrument's line settings: %1; default %2.")
                .arg(Translated(ListenLineChoices()), QLatin1String(kDefaultListenLine)),
            "BAUD,PARITY,DATA,STOP"};
}

// --line, checked; the default when not given.
std::string ReadLine(const QCommandLineParser& parser, const QCommandLineOption& line,
                     CliRequest& request) {
    request.line = parser.isSet(line) ? ToLatin1Text(parser.value(line)) : kDefaultListenLine;
    try {
        ParseListenLineSettings(request.line);
    } catch (const SerialError& refused) {
        return Utf8(refused.Text());
    }
    return {};
}

// --seconds, checked.
std::string ReadSeconds(const QCommandLineParser& parser, const QCommandLineOption& seconds,
                        CliRequest& request) {
    if (!parser.isSet(seconds))
        return {};
    bool number = false;
    const double time = parser.value(seconds).toDouble(&number);
    if (!number || !(time > 0) || time > kLongestListenSeconds)
        return Utf8(
            CliTexts::tr("--seconds needs a number of seconds above 0 and up to %1, not \"%2\"")
                .arg(QString::number(static_cast<long>(kLongestListenSeconds)),
                     parser.value(seconds)));
    request.seconds = time;
    return {};
}

std::string ParseListen(const QStringList& arguments, CliRequest& request) {
    QCommandLineParser parser;
    const QCommandLineOption port = InstrumentPortOption();
    const QCommandLineOption line = LineOption();
    const QCommandLineOption builtIn = DefaultOption();
    const QCommandLineOption frames({"n", "frames"}, CliTexts::tr("End after N frames."), "N");
    const QCommandLineOption seconds({"s", "seconds"}, CliTexts::tr("End after S seconds."), "S");
    const QCommandLineOption json(
        "json", CliTexts::tr("Write one JSON object a line: the frame, its length and its time; "
                             "with a format also the reading and problems."));
    parser.addOptions({port, line, builtIn, frames, seconds, json});
    parser.addPositionalArgument("FILE.mv4",
                                 CliTexts::tr("The format whose markers and positions to use."));
    std::string error;
    if (!ParseCommand(
            parser, arguments,
            "listen --port PORT [--line 9600,n,8,1] [FILE.mv4 | --default] [--frames N] "
            "[--seconds S] [--json]",
            CliTexts::tr("Prints each complete frame the instrument sends, one a line, with the "
                         "escapes of the frame check\n(<LF>, <CR>, \\xHH). The format gives the "
                         "Start and Stop markers; without one, the default's.\nEnds after N "
                         "frames or S seconds, whichever comes first, or on Ctrl+C. Exit status 0 "
                         "when a\nframe came, 1 when none did."),
            request, error))
        return error;
    request.action = CliAction::Listen;
    const QStringList ports = parser.values(port);
    if (ports.size() != 1)
        return Utf8(CliTexts::tr("listen needs exactly one --port, the instrument's"));
    if (std::string refused = AddPort(ports.front(), request); !refused.empty())
        return refused;
    if (std::string error = ReadLine(parser, line, request); !error.empty())
        return error;
    if (parser.isSet(frames)) {
        bool number = false;
        const long count = parser.value(frames).toLong(&number);
        if (!number || count < 1)
            return Utf8(CliTexts::tr("--frames needs a whole number from 1, not \"%1\"")
                            .arg(parser.value(frames)));
        request.frames = count;
    }
    if (std::string error = ReadSeconds(parser, seconds, request); !error.empty())
        return error;
    request.json = parser.isSet(json);
    request.formatGiven = parser.isSet(builtIn) || !parser.positionalArguments().isEmpty();
    return request.formatGiven ? ReadFormatChoice(parser, builtIn, request.format) : std::string();
}

std::string ParseLearn(const QStringList& arguments, CliRequest& request) {
    QCommandLineParser parser;
    const QCommandLineOption port = InstrumentPortOption();
    const QCommandLineOption line = LineOption();
    const QCommandLineOption seconds(
        {"s", "seconds"}, CliTexts::tr("Listen for S seconds (default 60); Ctrl+C ends it early."),
        "S");
    const QCommandLineOption capture(
        "capture-file",
        CliTexts::tr("Learn from a file of the bytes an instrument sent (up to 1 MiB)."), "FILE");
    const QCommandLineOption builtIn(
        "default",
        CliTexts::tr(
            "Start from the built-in default format (the start when --from is not given)."));
    const QCommandLineOption from("from", CliTexts::tr("Start from this format file."), "FILE.mv4");
    const QCommandLineOption output(
        {"o", "output"}, CliTexts::tr("Write the learned format to this file."), "OUT.mv4");
    const QCommandLineOption json(
        "json", CliTexts::tr("Write the proposal as one JSON object: each value with its evidence "
                             "and confidence, then the values not learned and those no format "
                             "can read."));
    const QCommandLineOption force("force",
                                   CliTexts::tr("Overwrite the output file when it exists."));
    parser.addOptions({port, line, seconds, capture, builtIn, from, output, json, force});
    std::string error;
    if (!ParseCommand(parser, arguments,
                      "learn (--port PORT [--line 9600,n,8,1] [--seconds S] | --capture-file "
                      "FILE)\n                         [--default | --from FILE.mv4] [-o OUT.mv4] "
                      "[--json] [--force]",
                      CliTexts::tr("Learns a format from the frames an instrument sends while you "
                                   "work the scale: empty it, put a\nload on and let it settle, "
                                   "press Tare, take the load off, switch units. Prints each "
                                   "value\nlearned with its evidence, and what to do for each "
                                   "value it could not learn (those keep\nthe base's). Exit status "
                                   "0 when a format was learned, 1 when no frames were found, 3 "
                                   "when no\nformat can read "
                                   "them (then nothing is written)."),
                      request, error))
        return error;
    request.action = CliAction::Learn;
    if (!parser.positionalArguments().isEmpty())
        return Utf8(CliTexts::tr("learn takes no file of its own: --capture-file FILE to learn "
                                 "from a capture, --from FILE.mv4 to start from a format"));
    const QStringList ports = parser.values(port);
    const bool fromCapture = parser.isSet(capture);
    if (fromCapture == !ports.isEmpty())
        return Utf8(CliTexts::tr("learn needs one source: --port PORT or --capture-file FILE"));
    if (ports.size() > 1 || parser.values(capture).size() > 1)
        return Utf8(
            CliTexts::tr("learn listens to one instrument: give --port or --capture-file once"));
    if (fromCapture) {
        if (parser.isSet(line) || parser.isSet(seconds))
            return Utf8(
                CliTexts::tr("--line and --seconds are for a port, not for a capture file"));
        request.frame.source = FrameChoice::Source::File;
        request.frame.path = ArgumentBytes(parser.value(capture));
    } else {
        if (std::string refused = AddPort(ports.front(), request); !refused.empty())
            return refused;
        if (std::string refused = ReadLine(parser, line, request); !refused.empty())
            return refused;
        request.seconds = 60;
        if (std::string refused = ReadSeconds(parser, seconds, request); !refused.empty())
            return refused;
    }
    if (parser.isSet(builtIn) && parser.isSet(from))
        return Utf8(CliTexts::tr("give either --default or --from FILE.mv4, not both"));
    request.format.builtIn = !parser.isSet(from);
    if (parser.isSet(from))
        request.format.path = ArgumentBytes(parser.value(from));
    if (parser.isSet(output))
        request.output = ArgumentBytes(parser.value(output));
    request.json = parser.isSet(json);
    request.force = parser.isSet(force);
    return {};
}

} // namespace

ParsedCommandLine ParseCommandLine(const QStringList& arguments) {
    ParsedCommandLine parsed;
    CliRequest& request = parsed.request;

    // The program's own options come before the command; everything after it is the command's.
    QCommandLineParser program;
    const QCommandLineOption help = HelpOption();
    const QCommandLineOption version({"v", "version"}, CliTexts::tr("Show the program's version."));
    program.addOptions({help, version});
    program.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    QStringList withName = arguments;
    withName.prepend(QLatin1String(kProgramName));
    if (!program.parse(withName)) {
        parsed.error = Utf8(program.errorText());
        return parsed;
    }
    if (program.isSet(version)) {
        request.action = CliAction::ShowVersion;
        return parsed;
    }
    QStringList rest = program.positionalArguments();
    if (program.isSet(help)) {
        request.action = CliAction::ShowHelp;
        request.helpText =
            Utf8(CliTexts::tr(kProgramHelp)
                     .arg(QLatin1String(kHelp.statuses), CliTexts::tr(kHelp.interrupts),
                          CliTexts::tr(kHelp.ending)));
        return parsed;
    }
    if (rest.isEmpty()) {
        parsed.error =
            Utf8(CliTexts::tr("a command is needed: send, ports, show, check, listen, learn or "
                              "record"));
        return parsed;
    }
    const QString command = rest.front();
    rest.front() = QStringLiteral("%1 %2").arg(QLatin1String(kProgramName), command);
    if (command == QLatin1String("send"))
        parsed.error = ParseSend(rest, request);
    else if (command == QLatin1String("ports"))
        parsed.error = ParsePorts(rest, request);
    else if (command == QLatin1String("show"))
        parsed.error = ParseShow(rest, request);
    else if (command == QLatin1String("check"))
        parsed.error = ParseCheck(rest, request);
    else if (command == QLatin1String("listen"))
        parsed.error = ParseListen(rest, request);
    else if (command == QLatin1String("learn"))
        parsed.error = ParseLearn(rest, request);
    else if (command == QLatin1String("record"))
        parsed.error = ParseRecord(rest, request);
    else
        parsed.error = Utf8(CliTexts::tr("unknown command \"%1\"; the commands are send, ports, "
                                         "show, check, listen, learn and record")
                                .arg(command));
    return parsed;
}
