#pragma once

#include <string>

// What a port tells its owner when the device went away (hung up, unplugged), the same on every
// platform: a listening port, and the serial control of an upload.
std::string ListeningLostMessage(const std::string& device);
std::string ControlLostMessage(const std::string& device);
