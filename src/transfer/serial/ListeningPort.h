#pragma once

// The listening port of this system's serial ports: on the POSIX terminal interface, or on
// Windows on the Win32 communications API; the same class and interface on both.
#if defined(_WIN32)
#include "transfer/serial/windows/WinListeningPort.h"
#else
#include "transfer/serial/posix/PosixListeningPort.h"
#endif
