#include "transfer/serial/posix/TerminalRate.h"

#include <cerrno>
#include <cstring>

#if defined(__linux__)
#include <asm/termbits.h>
#include <sys/ioctl.h>
#endif

#include <algorithm>

bool SetTerminalWithRate(int descriptor, const TerminalFields& fields, int baudRate) {
#if defined(__linux__)
    termios2 settings{};
    settings.c_iflag = fields.flags[0];
    settings.c_oflag = fields.flags[1];
    settings.c_cflag = (fields.flags[2] & ~CBAUD) | BOTHER;
    settings.c_lflag = fields.flags[3];
    settings.c_line = fields.lineDiscipline;
    std::memcpy(settings.c_cc, fields.controlCharacters,
                std::min<std::size_t>(sizeof settings.c_cc, fields.controlCharacterCount));
    settings.c_ispeed = static_cast<speed_t>(baudRate);
    settings.c_ospeed = static_cast<speed_t>(baudRate);
    return ::ioctl(descriptor, TCSETS2, &settings) == 0;
#else
    (void)descriptor;
    (void)fields;
    (void)baudRate;
    errno = EINVAL;
    return false;
#endif
}
