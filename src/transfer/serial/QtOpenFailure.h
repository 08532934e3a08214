#pragma once

#include <QSerialPort>

#include <string>

// The description for the user of why `port` would not open `device` (the port as the program
// names it: "/dev/ttyS2", "ttyUSB0"): missing, no permission, busy, no serial port, or what Qt
// says. Read right after the failed open, before anything else touches the port; clears the
// port's error.
std::string DescribeFailedOpen(QSerialPort& port, const std::string& device);
