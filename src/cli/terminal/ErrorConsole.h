#pragma once

#include <cstddef>

// What standard error is: a terminal (a console on Windows) whose lines can be redrawn, and its
// size.
bool ErrorIsTerminal();
// The terminal's width; 80 when it is not known.
std::size_t ErrorTerminalColumns();
// The terminal's height; 0 when it is not known.
std::size_t ErrorTerminalRows();
