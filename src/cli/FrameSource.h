#pragma once

#include "CommandLine.h"

#include <cstddef>
#include <optional>
#include <string>

// A capture of a few frames is a few hundred bytes; a file far larger than that is not one.
inline constexpr std::size_t kFrameFileMaxBytes = 1 << 20;

struct LoadedFrame {
    std::optional<std::string> bytes; // none when no frame was given or on an error
    std::string error;                // not empty when the frame file could not be read
};

// The frame's bytes: the text as the command line read it, or a file's content as it is.
LoadedFrame LoadFrame(const FrameChoice& choice);
