#pragma once

#include "cli/commands/CommandLine.h"
#include "format/FormatFields.h"

#include <string>

struct LoadedFormat {
    FormatFields fields;
    std::string error; // not empty when the file could not be read
    // Not empty when the file's text is not shaped like a format (File, Open asks about such a
    // file): "FILE does not look like a format file: it holds N values where a format has 38".
    std::string unlike;
};

// The format of a file, decoded as File, Open decodes it, or the built-in default.
LoadedFormat LoadFormat(const FormatChoice& choice);
