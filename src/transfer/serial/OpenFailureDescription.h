#pragma once

#include "coretext/CoreText.h"

#include <optional>
#include <string>

// Why a port would not open, as far as it tells the user what to do about it.
enum class OpenFailureKind {
    Missing,      // no such device
    NoPermission, // the user may not use the device
    Busy,         // another program holds the port
    NotATerminal, // the device is no serial port at all ("Inappropriate ioctl for device")
    Other,
};

// Who may use a device file, as its owner, group and permission bits say.
struct DeviceOwnership {
    std::string owner; // user name, or the number where it has none
    std::string group; // group name, or the number where it has none
    bool groupIsRoot = false;
    bool groupMayReadWrite = false;
};

struct OpenFailureFacts {
    OpenFailureKind kind = OpenFailureKind::Other;
    std::string device; // the port as the program names it ("/dev/ttyS2", "ttyUSB0")
    std::string path;   // the device file it stands for
    CoreText reason;    // the system's words
    std::optional<DeviceOwnership> ownership; // for NoPermission, where the system tells
};

// The system's words for an error number, in the user's language: decoded from the locale's
// encoding as Qt decodes its own error texts, kept whole as UTF-8.
CoreText SystemReason(int errorNumber);

// The description of a failed open: the device, the system's reason, and what to do.
CoreText OpenFailureDescription(const OpenFailureFacts& facts);
