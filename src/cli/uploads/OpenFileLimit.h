#pragma once

#include <cstddef>
#include <string>

// Raises the soft limit of open files as far as a send to `ports` ports needs (each port's device
// and lock file, and what the program holds besides), never past the hard limit, so that a stock
// limit of 1024 does not fail hundreds of ports midway. Empty when the limit is enough; otherwise
// "N ports need M open files, ..." naming the limit (ulimit -n), the limit left as it was. POSIX
// only: Windows has no such limit of handles.
std::string RaiseOpenFileLimit(std::size_t ports);
