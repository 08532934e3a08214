#pragma once

#include "CommandLine.h"
#include "DisplayScript.h"

#include <string>
#include <vector>

// The command line of mv481-virtual-display.
using ParsedDisplayOptions = ParsedCommandLine<DisplayOptions>;

ParsedDisplayOptions ParseDisplayOptions(const std::vector<std::string>& arguments);

extern const char* const kDisplayHelp;
