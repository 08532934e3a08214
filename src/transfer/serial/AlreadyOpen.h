#pragma once

#include <string>

// The refusal to open a port that is open already, in the installed language, the same for every
// kind of port.
std::string AlreadyOpenMessage(const std::string& device);
