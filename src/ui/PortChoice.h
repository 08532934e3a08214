#pragma once

#include <cstdint>
#include <string>

// The port that the text of the Send Format dialog's port entry stands for.
struct PortChoice {
    bool byNumber = false;
    std::int16_t number = 0; // when byNumber
    std::string name;        // otherwise: a port name or a device path, as typed or listed
};

// "COM10" gives port 10: the decimal number after the first three characters, when that part
// begins with a digit. Anything else ("ttyUSB0", "/dev/ttyUSB0", "COM", a number too large for a
// port) is opened by name.
PortChoice ChoosePort(const std::string& portName);
