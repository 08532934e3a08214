// Planted for the include check: one platform's serial room reaches into the other's.
#include "transfer/serial/ControlEvents.h"
#include "transfer/serial/windows/WinSerialControl.h"
