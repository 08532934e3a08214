#pragma once

#include <string>

// Why a port would not open, as far as it tells the user what to do about it.
enum class OpenFailure {
    Missing,      // no such device
    NoPermission, // the user may not use the device
    Busy,         // another program holds the port
    Other,
};

// The description of a failed open: the device, the system's reason, and what to do. group is
// the group that owns the device (for NoPermission).
std::string openFailureDescription(OpenFailure kind, const std::string& device,
                                   const std::string& reason, const std::string& group);
