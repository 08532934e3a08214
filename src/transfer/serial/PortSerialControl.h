#pragma once

// The serial control of this system's ports: on the POSIX terminal interface, or on Windows on
// the Win32 communications API.
#if defined(_WIN32)
#include "transfer/serial/windows/WinSerialControl.h"
using PortSerialControl = WinSerialControl;
#else
#include "transfer/serial/posix/PosixSerialControl.h"
using PortSerialControl = PosixSerialControl;
#endif
