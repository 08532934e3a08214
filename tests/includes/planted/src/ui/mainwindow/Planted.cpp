// Planted for the include check: the window reaches into the command line, once by a path out
// of its folder.
#include "../../cli/commands/CommandLine.h"
#include "cli/commands/CommandLine.h"
#include "reading/FormatView.h"
