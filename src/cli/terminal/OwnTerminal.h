#pragma once

#include <string>
#include <vector>

// "PORT is the terminal this program runs in, not a serial port" for the first of the ports that
// is the program's controlling terminal, by whatever name (/dev/tty, its device, a link to it):
// opened as a port, the user's own terminal would be set to the line's settings and lose its
// Ctrl+C. Empty when no port is.
std::string OwnTerminal(const std::vector<std::string>& ports);
