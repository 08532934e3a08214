#pragma once

#include "transfer/LineSettings.h"

#include <termios.h>

// A terminal's settings for a serial line, as Qt Serial Port makes them from the ones it finds:
// raw, the receiver on, modem lines ignored (CLOCAL), reads that never wait (VMIN and VTIME 0),
// the line's framing and rate, no flow control. Everything else stays as it was.
termios TerminalLine(const termios& found, const LineSettings& settings);

// Gives the terminal those settings in one request: tcsetattr, or for a rate without a
// standard constant the kernel's own request with BOTHER. False with errno set on a failure.
bool ApplyTerminalLine(int descriptor, const termios& line, int baudRate);
