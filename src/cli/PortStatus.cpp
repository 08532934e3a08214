#include "PortStatus.h"

#include "CliTexts.h"
#include "text/Latin1Text.h"

#include <algorithm>

namespace {

constexpr std::size_t kBarWidth = 20;

} // namespace

std::string StateText(const PortStatus& status) {
    switch (status.phase) {
    case UploadPhase::Connecting:
        return Latin1(CliTexts::tr("connecting"));
    case UploadPhase::Waking:
        return Latin1(CliTexts::tr("waking"));
    case UploadPhase::Sending:
        return Latin1(CliTexts::tr("sending %1 of %2").arg(status.sent).arg(status.total));
    case UploadPhase::AwaitingDone:
        return Latin1(CliTexts::tr("waiting for Done"));
    case UploadPhase::Done:
        return Latin1(CliTexts::tr("done"));
    case UploadPhase::Failed:
        break;
    }
    return Latin1(CliTexts::tr("failed: %1").arg(FromLatin1Text(status.reason)));
}

int PercentDone(const PortStatus& status) {
    switch (status.phase) {
    case UploadPhase::Connecting:
    case UploadPhase::Waking:
        return 0;
    case UploadPhase::AwaitingDone:
    case UploadPhase::Done:
        return 100;
    case UploadPhase::Sending:
    case UploadPhase::Failed:
        break;
    }
    if (status.total == 0 || status.sent >= status.total)
        return status.sent > 0 ? 100 : 0;
    return static_cast<int>(status.sent * 100 / status.total);
}

std::string BoardLine(const PortStatus& status, std::size_t portWidth, std::size_t width) {
    const int percent = PercentDone(status);
    const std::size_t filled = kBarWidth * static_cast<std::size_t>(percent) / 100;
    std::string line = status.port;
    line.resize(std::max(portWidth, status.port.size()), ' ');
    const std::string number = std::to_string(percent);
    line += "  [" + std::string(filled, '#') + std::string(kBarWidth - filled, '.') + "] " +
            std::string(3 - number.size(), ' ') + number + "%  " + StateText(status);
    if (line.size() > width)
        line.resize(width);
    return line;
}

std::string ChangeLine(const PortStatus& status) {
    if (status.phase == UploadPhase::Sending)
        return Latin1(
            CliTexts::tr("%1: sending %n characters", nullptr, static_cast<int>(status.total))
                .arg(FromLatin1Text(status.port)));
    return status.port + ": " + StateText(status);
}
