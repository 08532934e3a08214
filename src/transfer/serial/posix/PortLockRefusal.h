#pragma once

#include "coretext/CoreText.h"
#include "transfer/serial/posix/PortLockFile.h"

#include <string>

// Why the lock of `device` (the port as the program names it) was not taken, for the user: who
// holds it, or what is wrong with the lock file or its folder, always with the lock's path.
CoreText PortLockRefusalText(const PortLockFile::Refusal& refusal, const std::string& device);
