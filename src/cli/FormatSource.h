#pragma once

#include "CommandLine.h"
#include "format/FormatFields.h"

#include <string>

struct LoadedFormat {
    FormatFields fields;
    std::string error; // not empty when the file could not be read
};

// The format of a file, decoded as File, Open decodes it, or the built-in default.
LoadedFormat LoadFormat(const FormatChoice& choice);
