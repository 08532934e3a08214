// Planted for the include check: the serial layer reaches into the window.
#include "text/Latin1Text.h"
#include "transfer/UploadSession.h"
#include "ui/dialog/PortEntry.h"

#include <QSerialPort>
