#pragma once

#include "coretext/CoreText.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// How the texts of the port entry, port numbers and port names map to devices.

enum class PortSystem { Windows, Linux };

#if defined(_WIN32)
inline constexpr PortSystem kThisPortSystem = PortSystem::Windows;
#else
inline constexpr PortSystem kThisPortSystem = PortSystem::Linux;
#endif

// The port entry's list before the ports this machine has, in this order.
inline constexpr std::size_t kFixedPortCount = 10;
extern const std::array<const char*, kFixedPortCount> kFixedPorts;

// The entry chosen when the Send Format dialog opens and no upload of this run has named a port
// yet, and pelorin-cli's port when none is given.
inline constexpr const char* kInitialPort = "COM3";

// The port that a text of the port entry stands for.
struct PortChoice {
    bool byNumber = false;
    std::int16_t number = 0; // when byNumber
    std::string name;        // otherwise: a port name or a device path, as typed or listed
};

// Blanks before and after the text go first (" COM12" is "COM12"). The port number is then read
// as the C library's atoi reads the text after the first three characters: blanks, an optional
// sign, then digits up to the first other character ("COM10" is 10, "COM 4" is 4, "COM-1" is -1,
// "COM4x" is 4). Only where that reading finds no digit at all ("ttyUSB0", "/dev/ttyUSB0",
// "COM"), or a number no 16-bit port number can carry, is the text opened by name; a network
// port ("rfc2217://HOST:PORT", "socket://HOST:PORT") always is.
PortChoice ChoosePort(const std::string& portName);

// Why pelorin-cli refuses a port it was given (empty where it does not): on Windows only COM1 to
// COM256, as "COMn" (any case, "COM 12" too) or "\\.\COMn", and network ports are serial ports;
// "LPT1" would otherwise be read as port 1.
CoreText PortRefusal(const std::string& portName, PortSystem system = kThisPortSystem);

// The device a text of the port entry stands for ("COM3" is port 3's device, "ttyUSB0" is
// itself), as the Send Format dialog reads it. Throws SerialError for an empty name or a number
// below 1.
std::string PortEntryDevice(const std::string& portEntry);

// The device of the nth serial port (n from 1): "COMn" on Windows, "/dev/ttyS<n-1>" on Linux,
// where COM1 is ttyS0. Throws SerialError for a number below 1.
std::string PortDeviceForNumber(int number, PortSystem system = kThisPortSystem);

// The device a port name stands for: on Linux a bare name lives in /dev ("ttyUSB0" is
// "/dev/ttyUSB0"), a name with a '/' in it is a path, relative to the current folder where it
// does not start with one ("./mydisp" is "<current folder>/mydisp", without the "."); on Windows
// the name is the device. The serial layer opens what this gives, so that the open, the check
// for one device named twice and the diagnosis of a failed open all mean the same file.
std::string PortDevicePath(const std::string& name, PortSystem system = kThisPortSystem);

// Whether one of kFixedPorts already stands for the device (on Linux /dev/ttyS0 to /dev/ttyS9).
bool IsFixedPortDevice(const std::string& devicePath, PortSystem system = kThisPortSystem);
