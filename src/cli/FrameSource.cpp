#include "FrameSource.h"

#include "ArgumentText.h"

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
                "cannot read the frame file " + ShownPath(choice.path) + ": " + error.message();
        else if (bytes.size() > kFrameFileMaxBytes)
            loaded.error = "the frame file " + ShownPath(choice.path) + " holds more than " +
                           std::to_string(kFrameFileMaxBytes) +
                           " bytes, far more than a capture of a few frames";
        else
            loaded.bytes = std::move(bytes);
        break;
    }
    }
    return loaded;
}
