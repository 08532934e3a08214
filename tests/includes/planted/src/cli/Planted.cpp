// Planted for the include check: the command line reaches into the window and the program.
#include "app/PelorinApp.h"
#include "transfer/serial/AvailablePorts.h"
#include "ui/mainwindow/FormatPathChooser.h"
