#pragma once

#include <string>

// How port numbers and names map to devices.

enum class PortSystem { Windows, Linux };

#if defined(_WIN32)
inline constexpr PortSystem kThisPortSystem = PortSystem::Windows;
#else
inline constexpr PortSystem kThisPortSystem = PortSystem::Linux;
#endif

// The device of the nth serial port (n from 1): "COMn" on Windows, "/dev/ttyS<n-1>" on Linux,
// where COM1 is ttyS0. Throws SerialError for a number below 1.
std::string portDeviceForNumber(int number, PortSystem system = kThisPortSystem);

// The device a port name stands for, as QSerialPort resolves it: on Linux a bare name lives in
// /dev ("ttyUSB0" is "/dev/ttyUSB0") and a path is itself; on Windows the name is the device.
std::string portDevicePath(const std::string& name, PortSystem system = kThisPortSystem);
