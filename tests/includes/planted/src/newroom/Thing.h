// Planted for the include check: a folder that is no room, whatever it includes.
#pragma once

#include "ui/PelorinDlg.h"

#include <QWidget>
