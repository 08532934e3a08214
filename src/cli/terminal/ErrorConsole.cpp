#include "cli/terminal/ErrorConsole.h"

#include <sys/ioctl.h>
#include <unistd.h>

namespace {

constexpr std::size_t kDefaultColumns = 80;

} // namespace

bool ErrorIsTerminal() {
    return ::isatty(STDERR_FILENO) == 1;
}

std::size_t ErrorTerminalColumns() {
    winsize size{};
    if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
    return kDefaultColumns;
}

std::size_t ErrorTerminalRows() {
    winsize size{};
    if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0)
        return size.ws_row;
    return 0;
}
