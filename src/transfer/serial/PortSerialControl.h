#pragma once

// The serial control of this system's ports: on Qt Serial Port, or on Windows, where Qt Serial
// Port is not available, on the Win32 communications API.
#if defined(_WIN32)
#include "transfer/serial/WinSerialControl.h"
using PortSerialControl = WinSerialControl;
#else
#include "transfer/serial/QtSerialControl.h"
using PortSerialControl = QtSerialControl;
#endif
