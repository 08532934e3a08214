#pragma once

#include <string>
#include <vector>

// "PORT and PORT2 name the same device" for the first two ports, in the order given, that stand
// for one device: the same text twice, COM3 and /dev/ttyS2, or two paths to one device node.
// Empty when every port is a device of its own.
std::string RepeatedDevice(const std::vector<std::string>& ports);
