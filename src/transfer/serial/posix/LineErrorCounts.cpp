#include "transfer/serial/posix/LineErrorCounts.h"

#if defined(__linux__)
#include <linux/serial.h>
#include <sys/ioctl.h>
#endif

std::optional<LineErrorCounts> DriverLineErrorCounts(int descriptor) {
#if defined(__linux__)
    serial_icounter_struct counts{};
    if (::ioctl(descriptor, TIOCGICOUNT, &counts) != 0)
        return std::nullopt;
    LineErrorCounts result;
    result.framing = static_cast<std::uint64_t>(counts.frame);
    result.parity = static_cast<std::uint64_t>(counts.parity);
    return result;
#else
    (void)descriptor;
    return std::nullopt;
#endif
}
