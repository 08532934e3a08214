#include "transfer/PortDevice.h"

#include "transfer/SerialControl.h"

std::string portDeviceForNumber(int number, PortSystem system) {
    if (number < 1)
        throw SerialError("There is no serial port number " + std::to_string(number) +
                          ": port numbers start at 1.");
    if (system == PortSystem::Windows)
        return "COM" + std::to_string(number);
    return "/dev/ttyS" + std::to_string(number - 1);
}

std::string portDevicePath(const std::string& name, PortSystem system) {
    if (system == PortSystem::Windows || name.empty() || name.front() == '/')
        return name;
    return "/dev/" + name;
}
