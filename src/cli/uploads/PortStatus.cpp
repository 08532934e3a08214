#include "cli/uploads/PortStatus.h"

#include "cli/terminal/CliTexts.h"
#include "text/Latin1Text.h"

#include <algorithm>

namespace {

constexpr std::size_t kBarWidth = 20;

} // namespace

QString StateText(const PortStatus& status) {
    switch (status.phase) {
    case UploadPhase::Connecting:
        return CliTexts::tr("connecting");
    case UploadPhase::Waking:
        return CliTexts::tr("waking");
    case UploadPhase::Sending:
        return CliTexts::tr("sending %1 of %2")
            .arg(QString::number(status.sent), QString::number(status.total));
    case UploadPhase::AwaitingDone:
        return CliTexts::tr("waiting for Done");
    case UploadPhase::Done:
        return CliTexts::tr("done");
    case UploadPhase::Failed:
        break;
    }
    return CliTexts::tr("failed: %1").arg(status.reason);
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

QString BoardLine(const PortStatus& status, std::size_t portWidth, std::size_t width) {
    const int percent = PercentDone(status);
    const auto filled = static_cast<qsizetype>(kBarWidth * static_cast<std::size_t>(percent) / 100);
    QString line = FromLatin1Text(status.port);
    line = line.leftJustified(static_cast<qsizetype>(portWidth)) + QStringLiteral("  [") +
           QString(filled, QLatin1Char('#')) +
           QString(static_cast<qsizetype>(kBarWidth) - filled, QLatin1Char('.')) +
           QStringLiteral("] ") + QString::number(percent).rightJustified(3) +
           QStringLiteral("%  ") + StateText(status);
    // One character a column; a character of two UTF-16 units is not split.
    auto cut = static_cast<qsizetype>(width);
    if (cut < line.size() && cut > 0 && line.at(cut).isLowSurrogate())
        --cut;
    if (line.size() > cut)
        line.truncate(cut);
    return line;
}

QString ChangeLine(const PortStatus& status) {
    if (status.phase == UploadPhase::Sending)
        return CliTexts::tr("%1: sending %n characters", nullptr, static_cast<int>(status.total))
            .arg(FromLatin1Text(status.port));
    return FromLatin1Text(status.port) + QStringLiteral(": ") + StateText(status);
}
