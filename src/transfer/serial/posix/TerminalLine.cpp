#include "transfer/serial/posix/TerminalLine.h"

#include "transfer/serial/posix/TerminalRate.h"

#include <cstddef>

namespace {

tcflag_t CharacterSize(int dataBits) {
    switch (dataBits) {
    case 5:
        return CS5;
    case 6:
        return CS6;
    case 7:
        return CS7;
    default:
        return CS8;
    }
}

struct StandardRate {
    int baud;
    speed_t speed;
};

// The rates with a constant of their own; any other goes to the kernel as a number.
constexpr StandardRate kStandardRates[] = {
    {50, B50},           {75, B75},           {110, B110},         {134, B134},
    {150, B150},         {200, B200},         {300, B300},         {600, B600},
    {1200, B1200},       {1800, B1800},       {2400, B2400},       {4800, B4800},
    {9600, B9600},       {19200, B19200},     {38400, B38400},     {57600, B57600},
    {115200, B115200},   {230400, B230400},   {460800, B460800},   {500000, B500000},
    {576000, B576000},   {921600, B921600},   {1000000, B1000000}, {1152000, B1152000},
    {1500000, B1500000}, {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000},
    {3500000, B3500000}, {4000000, B4000000},
};

const StandardRate* FindStandardRate(int baud) {
    for (const StandardRate& rate : kStandardRates)
        if (rate.baud == baud)
            return &rate;
    return nullptr;
}

} // namespace

termios TerminalLine(const termios& found, const LineSettings& settings) {
    termios line = found;
    ::cfmakeraw(&line);
    line.c_cflag |= CLOCAL | CREAD;
    line.c_cc[VTIME] = 0;
    line.c_cc[VMIN] = 0;

    line.c_cflag &= ~CSIZE;
    line.c_cflag |= CharacterSize(settings.dataBits);

    line.c_iflag &= ~(PARMRK | INPCK);
    line.c_iflag |= IGNPAR;
    switch (settings.parity) {
    case LineSettings::Parity::None:
        line.c_cflag &= ~PARENB;
        break;
    // Qt Serial Port leaves a mark or space parity it finds in place for even and odd, which
    // would then send mark or space; it goes here.
    case LineSettings::Parity::Even:
        line.c_cflag &= ~(PARODD | CMSPAR);
        line.c_cflag |= PARENB;
        break;
    case LineSettings::Parity::Odd:
        line.c_cflag &= ~CMSPAR;
        line.c_cflag |= PARENB | PARODD;
        break;
    case LineSettings::Parity::Space:
        line.c_cflag &= ~PARODD;
        line.c_cflag |= PARENB | CMSPAR;
        break;
    case LineSettings::Parity::Mark:
        line.c_cflag |= PARENB | CMSPAR | PARODD;
        break;
    }

    if (settings.stopBits == LineSettings::StopBits::Two)
        line.c_cflag |= CSTOPB;
    else
        line.c_cflag &= ~CSTOPB;

    line.c_cflag &= ~CRTSCTS;
    line.c_iflag &= ~(IXON | IXOFF | IXANY);

    // A rate without a constant keeps the old one here; ApplyTerminalLine sets it.
    if (const StandardRate* rate = FindStandardRate(settings.baudRate)) {
        ::cfsetispeed(&line, rate->speed);
        ::cfsetospeed(&line, rate->speed);
    }
    return line;
}

bool ApplyTerminalLine(int descriptor, const termios& line, int baudRate) {
    if (FindStandardRate(baudRate))
        return ::tcsetattr(descriptor, TCSANOW, &line) == 0;
    const TerminalFields fields{
        {line.c_iflag, line.c_oflag, line.c_cflag, line.c_lflag}, line.c_line, line.c_cc, NCCS};
    return SetTerminalWithRate(descriptor, fields, baudRate);
}
