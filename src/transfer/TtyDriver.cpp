#include "transfer/TtyDriver.h"

#if defined(__linux__)
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <termios.h>
#endif

bool requestLowLatency(int descriptor) {
#if defined(__linux__)
    serial_struct serial{};
    if (ioctl(descriptor, TIOCGSERIAL, &serial) != 0)
        return false;
    if (serial.flags & ASYNC_LOW_LATENCY)
        return true;
    serial.flags |= ASYNC_LOW_LATENCY;
    return ioctl(descriptor, TIOCSSERIAL, &serial) == 0;
#else
    (void)descriptor;
    return false;
#endif
}

std::size_t driverOutputQueue(int descriptor) {
#if defined(__linux__)
    int queued = 0;
    if (ioctl(descriptor, TIOCOUTQ, &queued) != 0 || queued < 0)
        return 0;
    return static_cast<std::size_t>(queued);
#else
    (void)descriptor;
    return 0;
#endif
}
