#pragma once

#include "DisplayScript.h"

#include <string>
#include <vector>

// The command line of mv481-virtual-display, read without side effects.
struct ParsedDisplayOptions {
    DisplayOptions options;
    bool showHelp = false;
    std::string error; // not empty when the command line cannot be used
};

ParsedDisplayOptions ParseDisplayOptions(const std::vector<std::string>& arguments);

extern const char* const kDisplayHelp;
