#pragma once

#include <string>

// What a listening port tells its owner when the device it listens to went away, the same on
// every platform.
std::string ListeningLostMessage(const std::string& device);
