#pragma once

#include <filesystem>
#include <system_error>

#include <windows.h>

// What a save or an open checks about a name before and after opening it, on Windows.

// The system's reason for the failure of the last call, as the calling thread holds it.
std::error_code LastWindowsError();

// A name that the system reads as a device (NUL, COM1, CON, also inside a folder and with an
// extension, or a name under \\.\) gives its NotAFile reason, a named pipe Pipe, without anything
// being opened: opening a port or a pipe has effects on the other end.
std::error_code CheckNotADeviceName(const std::filesystem::path& path);

// Passes what attributes describe as a file; a folder gives the system's "Is a directory".
std::error_code CheckFileAttributes(DWORD attributes);

// Passes a file that may be written over or replaced; a read-only one gives "Permission denied".
// Windows refuses to write or replace such a file; it is said here as well, so that the answer
// does not depend on who saves (a system that only emulates Windows may let a privileged user).
std::error_code CheckWritableAttributes(DWORD attributes);

// Passes an opened regular file, also in case another program put something else under the name
// since it was looked at: a folder gives "Is a directory", a pipe or device its NotAFile reason.
std::error_code CheckOpenedFile(HANDLE file);
