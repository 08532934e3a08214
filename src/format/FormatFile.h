#pragma once

#include "FormatMessage.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>

// A format file holds one message and nothing else; every LF of the message is stored as CR LF,
// so the files match byte for byte those written by the Windows program in text mode.

// At most this many characters of a file are read, counted after CR LF has become LF.
constexpr std::size_t kFormatFileMaxCharacters = 255;

// What reading a format file gives. An empty file has text (empty); a file that cannot be opened
// or read has none, and the error carries the system's reason for the message box.
struct FormatFileText {
    std::string text;
    std::error_code error;

    bool hasText() const { return !error; }
};

// Reads at most the first 255 characters: CR LF becomes LF, a lone CR stays, a NUL ends the text.
FormatFileText ReadFormatFile(const std::filesystem::path& path);

// Stores the message with each LF written as CR LF. The new content goes to a temporary file in
// the same folder and replaces the target only once it is complete and on disk, so a failure
// (missing folder, no access, full disk) leaves the old file as it was and removes the temporary
// file. Returns the system's reason for a failure, an empty error code on success.
std::error_code WriteFormatFile(const std::filesystem::path& path, const FormatMessage& message);
