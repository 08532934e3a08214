#include "cli/commands/FrameSource.h"

#include "cli/commands/ArgumentText.h"
#include "cli/terminal/CliTexts.h"

#include "files/FileStore.h"

#include <system_error>
#include <utility>

namespace {

QString Unreadable(FrameFileUse use, const QString& path, const QString& why) {
    return use == FrameFileUse::Learn
               ? CliTexts::tr("cannot read the capture file %1: %2").arg(path, why)
               : CliTexts::tr("cannot read the frame file %1: %2").arg(path, why);
}

QString TooLong(FrameFileUse use, const QString& path) {
    const int most = static_cast<int>(kFrameFileMaxBytes);
    return (use == FrameFileUse::Learn
                ? CliTexts::tr("the capture file %1 holds more than %n bytes, more than learn "
                               "takes (it keeps as much from a port): cut it to one session of the "
                               "instrument's output",
                               nullptr, most)
                : CliTexts::tr("the frame file %1 holds more than %n bytes, far more than a "
                               "capture of a few frames",
                               nullptr, most))
        .arg(path);
}

} // namespace

LoadedFrame LoadFrame(const FrameChoice& choice, FrameFileUse use) {
    LoadedFrame loaded;
    switch (choice.source) {
    case FrameChoice::Source::None:
        break;
    case FrameChoice::Source::Text:
        loaded.bytes = choice.bytes;
        break;
    case FrameChoice::Source::File: {
        // One byte over the limit tells a file at the limit from a larger one.
        std::string bytes;
        const std::error_code error =
            ReadFileHead(ArgumentPath(choice.path), kFrameFileMaxBytes + 1, bytes);
        const QString path = QString::fromStdString(ShownPath(choice.path));
        if (error)
            loaded.error = Utf8(Unreadable(use, path, ErrorText(error)));
        else if (bytes.size() > kFrameFileMaxBytes)
            loaded.error = Utf8(TooLong(use, path));
        else
            loaded.bytes = std::move(bytes);
        break;
    }
    }
    return loaded;
}
