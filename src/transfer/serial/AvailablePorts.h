#pragma once

#include <string>
#include <vector>

// One serial port this machine has.
struct AvailablePort {
    std::string name;         // "ttyUSB0", "COM4"
    std::string devicePath;   // "/dev/ttyUSB0"
    std::string description;  // as the system describes the device; may be empty
    std::string manufacturer; // may be empty
    std::string serialNumber; // may be empty
};

// The serial ports present now, in the order the system lists them.
std::vector<AvailablePort> AvailablePorts();
