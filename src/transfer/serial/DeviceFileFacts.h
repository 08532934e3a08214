#pragma once

#include "transfer/serial/OpenFailureDescription.h"

#include <optional>
#include <string>

// What the system tells of a device file when a port on it would not open. QSerialPort's own
// report is not enough: it gives a lock held by another program, a device held exclusively and a
// device the user may not open all as one kind, with texts that go stale. Each question answers
// false, or nothing, where the system cannot tell.

// The file does not exist.
bool DeviceMissing(const std::string& path);
// This user may not both read and write the file.
bool AccessDenied(const std::string& path);
// The file opens, but is no terminal, so it cannot be a serial port.
bool NotATerminal(const std::string& path);
// The file's owner and group, and whether its group may read and write it.
std::optional<DeviceOwnership> ReadDeviceOwnership(const std::string& path);
