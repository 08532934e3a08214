#include "FrameSource.h"

#include "ArgumentText.h"
#include "CliTexts.h"

#include "files/FileStore.h"

#include <system_error>
#include <utility>

LoadedFrame LoadFrame(const FrameChoice& choice) {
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
        const std::error_code error = ReadFileHead(choice.path, kFrameFileMaxBytes + 1, bytes);
        if (error)
            loaded.error =
                Utf8(CliTexts::tr("cannot read the frame file %1: %2")
                         .arg(QString::fromStdString(ShownPath(choice.path)), ErrorText(error)));
        else if (bytes.size() > kFrameFileMaxBytes)
            loaded.error = Utf8(CliTexts::tr("the frame file %1 holds more than %n bytes, far "
                                             "more than a capture of a few frames",
                                             nullptr, static_cast<int>(kFrameFileMaxBytes))
                                    .arg(QString::fromStdString(ShownPath(choice.path))));
        else
            loaded.bytes = std::move(bytes);
        break;
    }
    }
    return loaded;
}
