// Planted for the include check: one include against the direction, one along it.
#include "cli/commands/CommandLine.h"
#include "ui/mainwindow/PelorinDlg.h"
