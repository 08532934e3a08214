#include "cli/commands/ArgumentText.h"
#include "cli/commands/CommandLine.h"
#include "cli/commands/FormatShow.h"
#include "cli/commands/FormatSource.h"
#include "cli/commands/FrameSource.h"
#include "cli/commands/LearnReport.h"
#include "cli/commands/PortListing.h"
#include "cli/commands/PortWatch.h"
#include "cli/commands/ReadingReport.h"
#include "cli/listening/ListenRunner.h"
#include "cli/listening/PortCapture.h"
#include "cli/terminal/CliTexts.h"
#include "cli/terminal/ErrorConsole.h"
#include "cli/terminal/InterruptSignal.h"
#include "cli/terminal/OwnTerminal.h"
#include "cli/uploads/OpenFileLimit.h"
#include "cli/uploads/ProgressBoard.h"
#include "cli/uploads/RepeatedDevice.h"
#include "cli/uploads/UploadRunner.h"
#include "files/FormatFile.h"
#include "format/DefaultFormat.h"
#include "format/FormatJson.h"
#include "format/FormatMessage.h"
#include "learn/FormatLearner.h"
#include "reading/FormatProblems.h"
#include "reading/ProblemSummary.h"
#include "reading/ReadingJson.h"
#include "record/RecordFile.h"
#include "text/ConsoleText.h"
#include "text/RunningMark.h"
#include "transfer/ListenLineSettings.h"
#include "transfer/PortMapping.h"
#include "transfer/serial/AvailablePorts.h"
#include "translations/TranslatedText.h"
#include "translations/Translations.h"

#include "PelorinVersion.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

namespace {

constexpr int kUsageError = 2;

// The first failure to write standard error (an errno), told at the end of an upload: a closed
// or full error output must not stop one.
int errorOutputFailure = 0;

void WriteError(const std::string& text) {
    if (!WriteText(stderr, text) && errorOutputFailure == 0)
        errorOutputFailure = errno;
}

// The first failure to write standard output (an errno), told once the command has written all.
int outputFailure = 0;

void WriteOutput(const std::string& text) {
    if (!WriteText(stdout, text) && outputFailure == 0)
        outputFailure = errno;
}

// The line after a signal ended a command that had a port open.
void SayStopped(int signal, bool everyPort) {
    WriteError(std::string(kProgramName) + ": " +
               Utf8((everyPort ? CliTexts::tr("%1; every port is closed")
                               : CliTexts::tr("%1; the port is closed"))
                        .arg(QString::fromStdString(InterruptSignal::Cause(signal)))) +
               "\n");
}

int Fail(const std::string& problem) {
    WriteError(std::string(kProgramName) + ": " + problem + "\n");
    return kUsageError;
}

// A file that is not shaped like a format is worth a word; only send refuses it.
void WarnIfUnlike(const LoadedFormat& format) {
    if (!format.unlike.empty())
        WriteError(std::string(kProgramName) + ": " +
                   Utf8(CliTexts::tr("warning: %1").arg(QString::fromStdString(format.unlike))) +
                   "\n");
}

// Standard output once the command has written it all: 0, or the status for output that did
// not reach its file (a full disk, a closed pipe) after saying so.
int CheckOutput(int failedStatus) {
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    if (flushed && !std::ferror(stdout) && outputFailure == 0)
        return 0;
    const int reason = outputFailure != 0 ? outputFailure : errno;
    WriteError(std::string(kProgramName) + ": " +
               Utf8(CliTexts::tr("cannot write the output: %1")
                        .arg(reason != 0 ? QString::fromLocal8Bit(std::strerror(reason))
                                         : CliTexts::tr("the system gave no reason"))) +
               "\n");
    return failedStatus;
}

// A record's columns on one line, separated by tabs.
std::string RecordColumnsLine(const UploadRecord& record) {
    std::string line;
    for (const std::string& column : RecordColumns(record))
        line += (line.empty() ? "" : "\t") + column;
    return line + "\n";
}

// The format as the record names it: the file's whole path as shown, or "default".
std::string RecordedFormatName(const FormatChoice& format) {
    if (format.builtIn)
        return "default";
    std::error_code error;
    const std::filesystem::path whole = std::filesystem::absolute(format.path, error);
    return ShownPath(error ? format.path : whole.string());
}

int Send(const CliRequest& request) {
    for (const std::string& refused : {OwnTerminal(request.ports), RepeatedDevice(request.ports)})
        if (!refused.empty())
            return Fail(
                Utf8(CliTexts::tr("%1; nothing was sent").arg(QString::fromStdString(refused))));
#if !defined(_WIN32)
    // Once, before any port opens: a port short of a descriptor midway would fail alone.
    if (const std::string refused = RaiseOpenFileLimit(request.ports.size()); !refused.empty())
        return Fail(refused);
#endif
    const LoadedFormat format = LoadFormat(request.format);
    if (!format.error.empty())
        return Fail(
            Utf8(CliTexts::tr("%1; nothing was sent").arg(QString::fromStdString(format.error))));
    if (!format.unlike.empty() && !request.force)
        return Fail(Utf8(CliTexts::tr("%1; nothing was sent (--force sends it all the same)")
                             .arg(QString::fromStdString(format.unlike))));
    // The display takes a format with problems as it takes any other; the user hears of them,
    // --quiet or not, and the upload goes on.
    if (const CoreText problems = ProblemSummary(FormatProblems(format.fields)); !problems.empty())
        WriteError(std::string(kProgramName) + ": " +
                   Utf8(CliTexts::tr("warning: %1").arg(Translated(problems))) + "\n");
    const ProgressStyle style = request.quiet       ? ProgressStyle::Quiet
                                : ErrorIsTerminal() ? ProgressStyle::Redrawn
                                                    : ProgressStyle::Appended;
    ProgressBoard board(request.ports, style, ErrorTerminalColumns(), ErrorTerminalRows);
    const FormatMessage message = EncodeFormat(format.fields);
    // Each upload's line goes into the record as it ends; a failure is told after the uploads.
    std::error_code recordFailure;
    UploadRunner::Ended record;
    const std::string formatShown = RecordedFormatName(request.format);
    if (!request.record.empty()) {
        record = [&](const PortStatus& status) {
            const std::error_code error =
                AppendRecord(ArgumentPath(request.record),
                             RecordOfUpload(status.port, formatShown, message,
                                            OutcomeText(status.outcome, status.sent, status.total),
                                            PELORIN_VERSION));
            if (error && !recordFailure)
                recordFailure = error;
        };
    }
    UploadRunner runner(request.ports, message, std::chrono::seconds(request.timeoutSeconds), board,
                        WriteError, record);
    const InterruptSignal interrupt([&runner](int signal) { runner.Interrupt(signal); });
#if defined(SIGPIPE)
    // A reader that closes the pipe (`2>&1 | head`) must not end an upload half way: the write
    // fails instead, and the upload goes on.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    int status = runner.Run();
    if (runner.Signal() != 0)
        SayStopped(runner.Signal(), true);
    if (errorOutputFailure != 0) {
        const int reason = errorOutputFailure;
        WriteError(std::string(kProgramName) + ": " +
                   Utf8(CliTexts::tr("cannot write the progress: %1")
                            .arg(QString::fromLocal8Bit(std::strerror(reason)))) +
                   "\n");
        if (status == UploadRunner::kAllDone)
            status = UploadRunner::kSomeFailed;
    }
    if (recordFailure) {
        WriteError(std::string(kProgramName) + ": " +
                   Utf8(CliTexts::tr("cannot write the upload record %1: %2")
                            .arg(QString::fromStdString(ShownPath(request.record)),
                                 ErrorText(recordFailure))) +
                   "\n");
        if (status == UploadRunner::kAllDone)
            status = UploadRunner::kSomeFailed;
    }
    return status;
}

// The last upload that ended done on each port of the record (or on the one asked about).
int Record(const CliRequest& request) {
    RecordRead read;
    if (const std::error_code error = ReadRecords(ArgumentPath(request.record), read))
        return Fail(
            Utf8(CliTexts::tr("cannot read the upload record %1: %2")
                     .arg(QString::fromStdString(ShownPath(request.record)), ErrorText(error))));
    if (read.damagedLines > 0)
        WriteError(std::string(kProgramName) + ": " +
                   Utf8(CliTexts::tr("warning: %n lines of %1 are no upload records", nullptr,
                                     static_cast<int>(read.damagedLines))
                            .arg(QString::fromStdString(ShownPath(request.record)))) +
                   "\n");
    std::vector<UploadRecord> last = LastDonePerPort(read.records);
    if (!request.ports.empty()) {
        const std::string asked = PortOpenedAs(request.ports.front());
        last.erase(std::remove_if(last.begin(), last.end(),
                                  [&](const UploadRecord& record) {
                                      return record.port != request.ports.front() &&
                                             record.opened != asked;
                                  }),
                   last.end());
    }
    for (const UploadRecord& record : last)
        WriteOutput(request.json ? RecordLine(record) : RecordColumnsLine(record));
    return last.empty() ? 1 : 0;
}

int Show(const CliRequest& request) {
    const LoadedFormat format = LoadFormat(request.format);
    if (!format.error.empty())
        return Fail(format.error);
    WarnIfUnlike(format);
    const std::string text = request.json ? FormatJson(format.fields) : FormatTable(format.fields);
    WriteOutput(text);
    return 0;
}

// 0 when the reading has no problem, 1 when it has.
int Check(const CliRequest& request) {
    const LoadedFormat format = LoadFormat(request.format);
    if (!format.error.empty())
        return Fail(format.error);
    WarnIfUnlike(format);
    const LoadedFrame frame = LoadFrame(request.frame, FrameFileUse::Check);
    if (!frame.error.empty())
        return Fail(frame.error);
    const FormatReading reading = ReadFormat(format.fields, frame.bytes);
    const std::string text = request.json ? ReadingJson(reading) + "\n" : ReadingReport(reading);
    WriteOutput(text);
    return reading.problems.empty() ? 0 : 1;
}

int Ports(const CliRequest& request) {
    if (request.watch) {
        PortWatch watch(AvailablePorts, request.json, [](const std::string& lines) {
            errno = 0;
            if (std::fputs(lines.c_str(), stdout) >= 0 && std::fflush(stdout) == 0)
                return 0;
            return errno != 0 ? errno : EIO;
        });
        const InterruptSignal interrupt([&watch](int signal) { watch.Interrupt(signal); });
#if defined(SIGPIPE)
        // A reader that goes away ends the watch through the write's EPIPE.
        std::signal(SIGPIPE, SIG_IGN);
#endif
        const int status = watch.Run();
        if (watch.WriteFailure() != 0)
            WriteError(std::string(kProgramName) + ": " +
                       Utf8(CliTexts::tr("cannot write the output: %1")
                                .arg(QString::fromLocal8Bit(std::strerror(watch.WriteFailure())))) +
                       "\n");
        return status;
    }
    // Windows knows which ports exist (the registry's): those alone. Elsewhere the list begins
    // with the dialog's COM1 to COM10, which the serial devices of a PC always are.
    const auto ports = kThisPortSystem == PortSystem::Windows ? AvailablePorts()
                                                              : DialogPortList(AvailablePorts());
    const std::string text = request.json ? PortsJson(ports) : PortsTable(ports);
    WriteOutput(text);
    return 0;
}

int Listen(const CliRequest& request) {
    if (const std::string terminal = OwnTerminal(request.ports); !terminal.empty())
        return Fail(terminal);
    ListenPlan plan;
    plan.port = request.ports.front();
    plan.line = ParseListenLineSettings(request.line);
    if (request.formatGiven) {
        const LoadedFormat format = LoadFormat(request.format);
        if (!format.error.empty())
            return Fail(format.error);
        WarnIfUnlike(format);
        plan.format = format.fields;
        plan.readFormat = true;
    } else {
        plan.format.SetFromRecord(kDefaultFormat);
    }
    plan.json = request.json;
    plan.frames = request.frames;
    if (request.seconds)
        plan.time = std::chrono::milliseconds(static_cast<long long>(*request.seconds * 1000));
    ListenRunner runner(
        std::move(plan),
        [](const std::string& line) { return WriteText(stdout, line) ? 0 : errno; }, WriteError);
    const InterruptSignal interrupt([&runner](int signal) { runner.Interrupt(signal); });
#if defined(SIGPIPE)
    // A reader that closes the pipe (`| head -1`) ends the listening through the write's EPIPE.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    return runner.Run();
}

// The bytes to learn from: the capture file's, or what the port brought in the time given.
std::optional<CapturedBytes> LearningBytes(const CliRequest& request) {
    if (request.frame.source == FrameChoice::Source::File) {
        const LoadedFrame capture = LoadFrame(request.frame, FrameFileUse::Learn);
        if (!capture.error.empty()) {
            Fail(capture.error);
            return std::nullopt;
        }
        CapturedBytes captured{*capture.bytes, true, std::nullopt};
        if (captured.bytes.empty())
            captured.hint = Utf8(CliTexts::tr("the capture file is empty"));
        return captured;
    }
    const auto time = std::chrono::milliseconds(static_cast<long long>(*request.seconds * 1000));
    WriteError(
        std::string(kProgramName) + ": " +
        Utf8(CliTexts::tr("listening to %1 for %2 s: empty the scale, put a load on, press "
                          "Tare, take the load off, switch units; Ctrl+C ends early")
                 .arg(QString::fromStdString(ShownPath(request.ports.front())),
                      QLocale().toString(static_cast<double>(time.count()) / 1000, 'g', 9))) +
        "\n");
    PortCapture capture(request.ports.front(), ParseListenLineSettings(request.line), time,
                        WriteError);
    const InterruptSignal interrupt([&capture](int signal) { capture.Interrupt(signal); });
    CapturedBytes captured = capture.Run();
    // A signal while a network port was still connecting is told as any other.
    if (!captured.opened && captured.signal == 0)
        return std::nullopt;
    return captured;
}

// No format can read the frames right (a decimal comma in the weight).
constexpr int kNoFormatReads = 3;

// 0 when a format was learned, 1 when no frames were found, 2 for files that cannot be used, 3
// when no format can read them.
int Learn(const CliRequest& request) {
    const LoadedFormat base = LoadFormat(request.format);
    if (!base.error.empty())
        return Fail(base.error);
    WarnIfUnlike(base);
    std::error_code exists;
    if (!request.output.empty() && !request.force &&
        std::filesystem::exists(ArgumentPath(request.output), exists))
        return Fail(Utf8(CliTexts::tr("%1 exists; --force overwrites it")
                             .arg(QString::fromStdString(ShownPath(request.output)))));
    const bool fromPort = request.frame.source != FrameChoice::Source::File;
    if (const std::string terminal = fromPort ? OwnTerminal(request.ports) : std::string();
        !terminal.empty())
        return Fail(terminal);
    const std::optional<CapturedBytes> captured = LearningBytes(request);
    if (!captured)
        return request.frame.source == FrameChoice::Source::File ? kUsageError : 1;
    if (captured->signal != 0) {
        SayStopped(captured->signal, false);
        return InterruptSignal::ExitStatus(captured->signal);
    }
    const FormatProposal proposal = LearnFormat(captured->bytes, base.fields);
    if (!proposal.framesFound) {
        const QString why =
            captured->hint ? QString::fromStdString(*captured->hint)
            : !proposal.noFrames.empty()
                ? Translated(proposal.noFrames)
                : CliTexts::tr("no control character ends frames of one length (check "
                               "the line settings)");
        WriteError(std::string(kProgramName) + ": " +
                   Utf8(CliTexts::tr("no frames found in %n bytes: %1", nullptr,
                                     static_cast<int>(captured->bytes.size()))
                            .arg(why)) +
                   "\n");
        return 1;
    }
    const std::string text = request.json ? LearnJson(proposal) : LearnReport(proposal);
    if (proposal.WeightUnreadable()) {
        // The reason first; no file, since no format reads these frames right.
        for (const UndecidedValue& value : proposal.unreadable)
            WriteError(std::string(kProgramName) + ": " + Utf8(value.reason) + "\n");
        WriteOutput(text);
        return kNoFormatReads;
    }
    WriteOutput(text);
    if (!request.output.empty()) {
        if (const std::error_code failed =
                WriteFormatFile(ArgumentPath(request.output), EncodeFormat(proposal.format)))
            return Fail(Utf8(
                CliTexts::tr("cannot write %1: %2")
                    .arg(QString::fromStdString(ShownPath(request.output)), ErrorText(failed))));
        if (!request.json)
            WriteOutput("\n" +
                        Utf8(CliTexts::tr("Written to %1.")
                                 .arg(QString::fromStdString(ShownPath(request.output)))) +
                        "\n");
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    HoldRunningMark();
    QCoreApplication app(argc, argv);
    InstallTranslations(app);
    const ParsedCommandLine parsed = ParseCommandLine(ProgramArguments(argc, argv).mid(1));
    if (!parsed.error.empty())
        return Fail(parsed.error + "\n" +
                    Utf8(CliTexts::tr("Try \"%1 --help\".").arg(QLatin1String(kProgramName))));
    const CliRequest& request = parsed.request;
    int status = 0;
    try {
        switch (request.action) {
        case CliAction::ShowHelp:
            WriteOutput(request.helpText);
            break;
        case CliAction::ShowVersion:
            WriteOutput(std::string(kProgramName) + " " + PELORIN_VERSION + "\n");
            break;
        case CliAction::Send:
            status = Send(request);
            break;
        case CliAction::Ports:
            status = Ports(request);
            break;
        case CliAction::Show:
            status = Show(request);
            break;
        case CliAction::Check:
            status = Check(request);
            break;
        case CliAction::Listen:
            status = Listen(request);
            break;
        case CliAction::Learn:
            status = Learn(request);
            break;
        case CliAction::Record:
            status = Record(request);
            break;
        }
    } catch (const std::exception& error) {
        WriteError(std::string(kProgramName) + ": " + error.what() + "\n");
        status = 1;
    }
    // listen and ports --watch check each of their writes themselves.
    if (request.action == CliAction::Listen ||
        (request.action == CliAction::Ports && request.watch))
        return status;
    // check's 1 means problems found, so its output failure is told apart.
    const int unwritten = CheckOutput(request.action == CliAction::Check ? kUsageError : 1);
    return unwritten != 0 ? unwritten : status;
}
