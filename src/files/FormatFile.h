#pragma once

#include "NotAFile.h"
#include "format/FormatMessage.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>

// A format file holds one message and nothing else; every LF of the message is stored as CR LF,
// so the files match byte for byte those written by the Windows program in text mode.
//
// A file's name is a path and never passes through the system's code page: on Windows the path
// holds UTF-16 and goes to the system's wide calls as it is, and a name held as 8-bit text is made
// a path from UTF-8 (std::filesystem::u8path), which spells every name a folder can hold, where
// the ANSI code page would lose whatever it has no character for. Only the content is 8-bit text
// in the code page, stored byte for byte.

// At most this many characters of a file are read, counted after CR LF has become LF.
constexpr std::size_t kFormatFileMaxCharacters = 255;

// What reading a format file gives. An empty file has text (empty); a file that cannot be opened
// or read has none, and the error carries the reason for the message box: the system's, or a
// NotAFile kind for a pipe, socket or device, which are never opened in a way that could wait.
struct FormatFileText {
    std::string text;
    std::error_code error;

    bool HasText() const { return !error; }
};

// Reads at most the first 255 characters: CR LF becomes LF, a lone CR stays, a NUL ends the text.
FormatFileText ReadFormatFile(const std::filesystem::path& path);

// Stores the message with each LF written as CR LF, on disk before it returns. Normally the new
// content goes to a temporary file in the same folder and replaces the target only once complete,
// so a failure (missing folder, full disk) leaves the old file as it was and removes the temporary
// file. Where that replacement cannot be made or would change the file's owner, group or other
// hard links, the file is truncated and written in place, as a plain write would. A symbolic link
// is followed and stays a link; a read-only file, a folder, a pipe, socket or device is refused.
// Returns the reason for a failure as ReadFormatFile does, an empty error code on success.
std::error_code WriteFormatFile(const std::filesystem::path& path, const FormatMessage& message);
