#include "transfer/serial/posix/TtyDriver.h"

#include <utility>

#if defined(__linux__)
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <termios.h>
#endif

#if defined(__linux__)
const int kLowLatencyFlag = ASYNC_LOW_LATENCY;
#else
const int kLowLatencyFlag = 0;
#endif

std::size_t DriverOutputQueue(int descriptor) {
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

SerialFlagsAccess DriverSerialFlags() {
#if defined(__linux__)
    return {[](int descriptor) -> std::optional<int> {
                serial_struct serial{};
                if (ioctl(descriptor, TIOCGSERIAL, &serial) != 0)
                    return std::nullopt;
                return serial.flags;
            },
            // The rest of the driver's settings are read afresh, so that only the flags change.
            [](int descriptor, int flags) {
                serial_struct serial{};
                if (ioctl(descriptor, TIOCGSERIAL, &serial) != 0)
                    return false;
                serial.flags = flags;
                return ioctl(descriptor, TIOCSSERIAL, &serial) == 0;
            }};
#else
    return {[](int) -> std::optional<int> { return std::nullopt; }, [](int, int) { return false; }};
#endif
}

LowLatency::LowLatency(SerialFlagsAccess flags) : m_flags(std::move(flags)) {}

void LowLatency::Request(int descriptor) {
    m_setByUs = false;
    const std::optional<int> flags = m_flags.get(descriptor);
    if (!flags || kLowLatencyFlag == 0 || (*flags & kLowLatencyFlag))
        return;
    m_setByUs = m_flags.set(descriptor, *flags | kLowLatencyFlag);
}

void LowLatency::Restore(int descriptor) {
    if (!m_setByUs)
        return;
    m_setByUs = false;
    // Whatever else changed meanwhile stays; only the flag goes back.
    if (const std::optional<int> flags = m_flags.get(descriptor))
        m_flags.set(descriptor, *flags & ~kLowLatencyFlag);
}
