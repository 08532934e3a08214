// Planted for the include check: the dialog builder reaches up into the main window.
#include "ui/dialog/DialogItems.h"
#include "ui/mainwindow/PelorinDlg.h"
