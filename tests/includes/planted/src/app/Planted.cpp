// Planted for the include check: one include against the direction, one along it.
#include "cli/CommandLine.h"
#include "ui/PelorinDlg.h"
