#include "cli/terminal/ErrorConsole.h"

#include <windows.h>

namespace {

constexpr std::size_t kDefaultColumns = 80;

bool ErrorConsoleInfo(CONSOLE_SCREEN_BUFFER_INFO& info) {
    return GetConsoleScreenBufferInfo(GetStdHandle(STD_ERROR_HANDLE), &info) != 0;
}

} // namespace

bool ErrorIsTerminal() {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

std::size_t ErrorTerminalColumns() {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!ErrorConsoleInfo(info) || info.srWindow.Right < info.srWindow.Left)
        return kDefaultColumns;
    return static_cast<std::size_t>(info.srWindow.Right - info.srWindow.Left + 1);
}

std::size_t ErrorTerminalRows() {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!ErrorConsoleInfo(info) || info.srWindow.Bottom < info.srWindow.Top)
        return 0;
    return static_cast<std::size_t>(info.srWindow.Bottom - info.srWindow.Top + 1);
}
