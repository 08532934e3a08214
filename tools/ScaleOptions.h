#pragma once

#include "CommandLine.h"

#include <string>
#include <vector>

// Everything the virtual scale can be told from its command line.
struct ScaleOptions {
    long rate = 10;   // frames a second
    long baud = 9600; // the wire time of each character: 10 bits at this rate
    char mode = 'G';  // 'G', 'N' or 'T'
    std::string unit = "kg";
    char status = ' ';    // 'O', 'Z' or ' '
    bool noise = false;   // a few bytes of line noise between frames
    bool garble = false;  // what a reader at `baud` gets from an instrument at twice that rate
    bool session = false; // a technician's minute (ScaleSession) instead of the weight walk
};

// The command line of pelorin-virtual-scale.
using ParsedScaleOptions = ParsedCommandLine<ScaleOptions>;

ParsedScaleOptions ParseScaleOptions(const std::vector<std::string>& arguments);

extern const char* const kScaleHelp;
