#pragma once

#include <string>
#include <system_error>

// The system's own words for a file's failure, as UTF-8: on Windows Windows' text (in the user's
// language), also for the reasons this room gives in POSIX's terms (a folder, a read-only file,
// a write that wrote nothing); elsewhere the C library's. A NotAFile reason is not the system's
// and is said by its own text.
std::string SystemFileReason(const std::error_code& error);
