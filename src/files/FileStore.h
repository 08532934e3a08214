#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>

// The system's side of format files, one for POSIX systems and one for Windows. Only regular files
// are read or written: a folder gives the system's "Is a directory", a pipe, socket or device its
// NotAFile reason, and nothing is opened in a way that could wait for another program. Errors
// carry the system's reason. The bytes stored are the same on every system.

// Reads at most maxBytes from the start of the file into bytes.
std::error_code ReadFileHead(const std::filesystem::path& path, std::size_t maxBytes,
                             std::string& bytes);

// Reads at most maxBytes from the end of the file into bytes: all of a file no longer than that.
std::error_code ReadFileTail(const std::filesystem::path& path, std::size_t maxBytes,
                             std::string& bytes);

// Adds bytes at the end of the file, made when there is none, in one write that another
// program's append to the same file never splits (POSIX's O_APPEND, Windows' append-only access).
// A write that takes only part of the bytes is an error: the rest is not written after it.
std::error_code AppendToFile(const std::filesystem::path& path, const std::string& bytes);

// Stores bytes as the whole content of the file at path, on disk before it returns. A symbolic
// link is followed and stays a link. The new content normally replaces the file in one step
// (a temporary file beside it, renamed over it), so a failure leaves the old content whole; where
// that step would fail or change what the file is (its folder refuses new names, the temporary
// name is too long, the file has other hard links or another owner or group; on Windows, the name
// is a link), the file is truncated and written where it is, as a plain write would. On Windows
// the replacement keeps the file's attributes (hidden, system, archive) and a read-only file is
// refused.
std::error_code StoreFile(const std::filesystem::path& path, const std::string& bytes);
