#pragma once

#include "transfer/serial/OpenFailureDescription.h"

#include <optional>
#include <string>

// What the system tells of a device file when a port on it would not open. The error number alone
// is not enough: EACCES or EBUSY may be a device held exclusively or a device the user may not
// open. Each question answers false, or nothing, where the system cannot tell.

// The file does not exist.
bool DeviceMissing(const std::string& path);
// This user may not both read and write the file.
bool AccessDenied(const std::string& path);
// The file opens, but is no terminal, so it cannot be a serial port.
bool NotATerminal(const std::string& path);
// The file's owner and group, and whether its group may read and write it.
std::optional<DeviceOwnership> ReadDeviceOwnership(const std::string& path);
