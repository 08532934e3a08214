#pragma once

#include <cstddef>
#include <functional>
#include <optional>

// Requests of the tty driver on an open descriptor, beyond reading, writing and its settings.

// Characters the driver still holds for transmission (TIOCOUTQ); 0 where it cannot tell.
std::size_t DriverOutputQueue(int descriptor);

// The driver's serial flags of an open descriptor (TIOCGSERIAL and TIOCSSERIAL on Linux). Ptys,
// some drivers and other systems have none: get gives nothing and set fails.
struct SerialFlagsAccess {
    std::function<std::optional<int>(int descriptor)> get;
    std::function<bool(int descriptor, int flags)> set;
};

SerialFlagsAccess DriverSerialFlags();

// ASYNC_LOW_LATENCY: USB adapters hand over each received character within about 1 ms instead of
// their 16 ms latency timer. 0 where the system has no such flag.
extern const int kLowLatencyFlag;

// The low-latency flag for as long as a port is open, and the driver's setting as it was after:
// the flag outlives the descriptor in the driver, and this program changes no device setting
// that outlives it. Where the driver refuses, the port works either way.
class LowLatency {
public:
    explicit LowLatency(SerialFlagsAccess flags = DriverSerialFlags());

    // Sets the flag where the driver has it off.
    void Request(int descriptor);
    // Clears the flag again if Request set it.
    void Restore(int descriptor);

private:
    SerialFlagsAccess m_flags;
    bool m_setByUs = false;
};
