#pragma once

#include <cstdio>
#include <string_view>

// Writes UTF-8 text to standard output or standard error and flushes it. A Windows console is
// given the text as UTF-16 (WriteConsoleW), so that it reads right whatever the console's code
// page (437 and 850 would show UTF-8's bytes as two or three letters each); a pipe, a file and
// a POSIX terminal get the UTF-8 bytes as they are. Returns false, with errno set, when not all
// of it was written.
bool WriteText(std::FILE* stream, std::string_view utf8);
