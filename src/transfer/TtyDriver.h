#pragma once

#include <cstddef>

// Requests of the tty driver on an open descriptor, beyond what QSerialPort offers.

// Asks for ASYNC_LOW_LATENCY, so USB adapters hand over each received character within about
// 1 ms instead of their 16 ms latency timer. Returns false where the driver refuses (ptys, some
// drivers, systems other than Linux); the port works either way.
bool requestLowLatency(int descriptor);

// Characters the driver still holds for transmission (TIOCOUTQ); 0 where it cannot tell.
std::size_t driverOutputQueue(int descriptor);
