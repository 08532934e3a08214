// Planted for the include check: the window reaches into the command line, once by a path out
// of its folder.
#include "../cli/CommandLine.h"
#include "cli/CommandLine.h"
#include "reading/FormatView.h"
