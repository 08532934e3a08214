// Planted for the include check: a folder that is no room, whatever it includes.
#pragma once

#include "ui/mainwindow/PelorinDlg.h"

#include <QWidget>
