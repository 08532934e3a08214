#pragma once

#include "cli/commands/CommandLine.h"

#include <cstddef>
#include <optional>
#include <string>

// A capture of a few frames is a few hundred bytes; a file far larger than that is not one.
inline constexpr std::size_t kFrameFileMaxBytes = 1 << 20;

struct LoadedFrame {
    std::optional<std::string> bytes; // none when no frame was given or on an error
    std::string error;                // not empty when the frame file could not be read
};

// Which command the file is for: check reads a frame file, learn a capture file; each refusal
// says it in the command's own words.
enum class FrameFileUse { Check, Learn };

// The frame's bytes: the text as the command line read it, or a file's content as it is.
LoadedFrame LoadFrame(const FrameChoice& choice, FrameFileUse use);
