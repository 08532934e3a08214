#pragma once

#include "coretext/CoreText.h"

#include <string>

// The description for the user of why a port would not open `device` (the port as the program
// names it: "/dev/ttyS2", "ttyUSB0"), from the system's error number where the open stopped:
// taking the port's lock (EBUSY where another program holds it), opening the device or asking
// for its terminal settings. Missing, no permission, busy, no serial port, or the system's words.
// A refusal (EACCES, EPERM, EBUSY) is told apart by this user's rights on the device.
CoreText DescribePosixOpenFailure(int errorNumber, const std::string& device);
