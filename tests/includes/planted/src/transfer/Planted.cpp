// Planted for the include check: the protocol includes only itself.
#include "format/FormatMessage.h"
#include "transfer/SerialControl.h"
#include "transfer/serial/posix/PosixSerialControl.h"
