#include "transfer/serial/posix/TerminalLine.h"
#include "QtLineSettings.h"
#include "transfer/LineSettings.h"
#include "transfer/serial/posix/PosixSerialControl.h"

#include "support/PtyPeer.h"

#include <QSerialPort>

#include <gtest/gtest.h>

#include <termios.h>

#include <string>

namespace {

termios Settings(int descriptor) {
    termios settings{};
    EXPECT_EQ(::tcgetattr(descriptor, &settings), 0);
    return settings;
}

void ExpectSameLine(const termios& got, const termios& want) {
    EXPECT_EQ(got.c_iflag, want.c_iflag);
    EXPECT_EQ(got.c_oflag, want.c_oflag);
    EXPECT_EQ(got.c_cflag, want.c_cflag);
    EXPECT_EQ(got.c_lflag, want.c_lflag);
    EXPECT_EQ(got.c_cc[VMIN], want.c_cc[VMIN]);
    EXPECT_EQ(got.c_cc[VTIME], want.c_cc[VTIME]);
    EXPECT_EQ(::cfgetispeed(&got), ::cfgetispeed(&want));
    EXPECT_EQ(::cfgetospeed(&got), ::cfgetospeed(&want));
}

struct Case {
    const char* settings;
    // The framing asked of the driver (a pty keeps 8 bits and no parity whatever it is asked).
    tcflag_t size;
    tcflag_t parity; // PARENB, PARODD, CMSPAR; a mark or space parity found is not kept
    bool twoStopBits;
};

const Case kCases[] = {
    {"19200,n,8,1", CS8, 0, false},
    {"9600,e,7,1", CS7, PARENB, false},
    {"115200,o,8,2", CS8, PARENB | PARODD, true},
    {"921600,n,8,1", CS8, 0, false},
    {"300,m,7,2", CS7, PARENB | PARODD | CMSPAR, true},
    {"4800,s,6,1", CS6, PARENB | CMSPAR, false},
    {"1200,n,5,2", CS5, 0, true},
    {"250000,n,8,1", CS8, 0, false}, // no constant of its own
};

// The framing of each line, as the driver is asked for it.
TEST(TerminalLine, TheFramingAskedOfTheDriver) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.settings);
        termios found{};
        found.c_cflag = CS8 | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS; // all to be replaced
        found.c_iflag = IXON | IXOFF | INPCK;
        const termios line = TerminalLine(found, ParseLineSettings(c.settings));
        EXPECT_EQ(line.c_cflag & CSIZE, c.size);
        // Without parity the other parity bits do nothing and are left as they were.
        EXPECT_EQ(line.c_cflag & PARENB ? line.c_cflag & (PARENB | PARODD | CMSPAR) : 0, c.parity);
        EXPECT_EQ((line.c_cflag & CSTOPB) != 0, c.twoStopBits);
        EXPECT_EQ(line.c_cflag & (CRTSCTS | CLOCAL | CREAD), CLOCAL | CREAD);
        EXPECT_EQ(line.c_iflag & (IXON | IXOFF | IXANY | INPCK | IGNPAR), tcflag_t{IGNPAR});
    }
}

// The line is left exactly as QSerialPort leaves it, opened with its settings and changed
// while open, and put back as it was found when the port closes. (QSerialPort refuses a
// change to a framing a pty cannot carry, since it reads the settings back; the change here is
// to one it can.)
TEST(TerminalLine, AsQSerialPortLeavesIt) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.settings);
        const LineSettings settings = ParseLineSettings(c.settings);
        PtyPeer peer;
        const termios found = Settings(peer.SlaveDescriptor());
        termios byQt{}, changedByQt{};
        {
            QSerialPort qt(QString::fromStdString(peer.PortPath()));
            ASSERT_TRUE(SetPortLine(qt, settings));
            ASSERT_TRUE(qt.open(QIODevice::ReadWrite));
            byQt = Settings(peer.SlaveDescriptor());
            ASSERT_TRUE(SetPortLine(qt, ParseLineSettings("19200,n,8,1")));
            changedByQt = Settings(peer.SlaveDescriptor());
        }
        ExpectSameLine(Settings(peer.SlaveDescriptor()), found);

        PosixSerialControl control;
        control.SetPortName(peer.PortPath());
        control.setLineSettings(c.settings);
        control.setOpen(true);
        ExpectSameLine(Settings(peer.SlaveDescriptor()), byQt);
        control.setLineSettings("19200,n,8,1");
        ExpectSameLine(Settings(peer.SlaveDescriptor()), changedByQt);
        control.setOpen(false);
        ExpectSameLine(Settings(peer.SlaveDescriptor()), found);
    }
}

} // namespace
