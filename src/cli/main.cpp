#include "CommandLine.h"
#include "FormatShow.h"
#include "FormatSource.h"
#include "FrameSource.h"
#include "InterruptSignal.h"
#include "PortListing.h"
#include "ProgressBoard.h"
#include "ReadingReport.h"
#include "UploadRunner.h"
#include "format/FormatMessage.h"
#include "format/ReadingJson.h"
#include "transfer/serial/AvailablePorts.h"

#include "PelorinVersion.h"

#include <QCoreApplication>

#include <cstdio>
#include <exception>
#include <string>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

constexpr int kUsageError = 2;
constexpr std::size_t kDefaultColumns = 80;

void WriteError(const std::string& text) {
    std::fputs(text.c_str(), stderr);
    std::fflush(stderr);
}

int Fail(const std::string& problem) {
    WriteError(std::string(kProgramName) + ": " + problem + "\n");
    return kUsageError;
}

std::size_t TerminalColumns() {
    winsize size{};
    if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
    return kDefaultColumns;
}

int Send(const CliRequest& request) {
    const LoadedFormat format = LoadFormat(request.format);
    if (!format.error.empty())
        return Fail(format.error + "; nothing was sent");
    const ProgressStyle style = request.quiet             ? ProgressStyle::Quiet
                                : ::isatty(STDERR_FILENO) ? ProgressStyle::Redrawn
                                                          : ProgressStyle::Appended;
    ProgressBoard board(request.ports, style, TerminalColumns());
    UploadRunner runner(request.ports, EncodeFormat(format.fields),
                        std::chrono::seconds(request.timeoutSeconds), board, WriteError);
    const InterruptSignal interrupt([&runner] { runner.Interrupt(); });
    const int status = runner.Run();
    if (status == UploadRunner::kInterrupted)
        WriteError(std::string(kProgramName) + ": interrupted; every port is closed\n");
    return status;
}

int Show(const CliRequest& request) {
    const LoadedFormat format = LoadFormat(request.format);
    if (!format.error.empty())
        return Fail(format.error);
    const std::string text = request.json ? FormatJson(format.fields) : FormatTable(format.fields);
    std::fputs(text.c_str(), stdout);
    return 0;
}

// 0 when the reading has no problem, 1 when it has.
int Check(const CliRequest& request) {
    const LoadedFormat format = LoadFormat(request.format);
    if (!format.error.empty())
        return Fail(format.error);
    const LoadedFrame frame = LoadFrame(request.frame);
    if (!frame.error.empty())
        return Fail(frame.error);
    const FormatReading reading = ReadFormat(format.fields, frame.bytes);
    const std::string text = request.json ? ReadingJson(reading) + "\n" : ReadingReport(reading);
    std::fputs(text.c_str(), stdout);
    return reading.problems.empty() ? 0 : 1;
}

int Ports(const CliRequest& request) {
    const auto ports = DialogPortList(AvailablePorts());
    const std::string text = request.json ? PortsJson(ports) : PortsTable(ports);
    std::fputs(text.c_str(), stdout);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const ParsedCommandLine parsed = ParseCommandLine(app.arguments().mid(1));
    if (!parsed.error.empty())
        return Fail(parsed.error + "\nTry \"" + kProgramName + " --help\".");
    const CliRequest& request = parsed.request;
    try {
        switch (request.action) {
        case CliAction::ShowHelp:
            std::fputs(request.helpText.c_str(), stdout);
            return 0;
        case CliAction::ShowVersion:
            std::printf("%s %s\n", kProgramName, PELORIN_VERSION);
            return 0;
        case CliAction::Send:
            return Send(request);
        case CliAction::Ports:
            return Ports(request);
        case CliAction::Show:
            return Show(request);
        case CliAction::Check:
            return Check(request);
        }
    } catch (const std::exception& error) {
        WriteError(std::string(kProgramName) + ": " + error.what() + "\n");
        return 1;
    }
    return 0;
}
