#include "ui/mainwindow/AboutCommand.h"

bool IsAboutCommand(std::uint32_t command) {
    return (command & 0xFFF0u) == kAboutCommand;
}
