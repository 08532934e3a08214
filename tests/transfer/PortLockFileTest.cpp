#include "transfer/serial/PortLockFile.h"
#include "transfer/serial/PosixSerialControl.h"

#include "support/PtyPeer.h"
#include "support/SerialFailure.h"

#include <QSerialPort>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string Line(const std::string& text, int index) {
    std::istringstream lines(text);
    std::string line;
    for (int i = 0; i <= index; ++i)
        std::getline(lines, line);
    return line;
}

// The id of a process that has ended, as a stale lock holds it.
pid_t EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

const char* const kBusy = "Another program is using the port";

TEST(PortLockFile, NamedAfterThePortAsQtSerialPortNamesIt) {
    EXPECT_EQ(PortLockName("/dev/ttyUSB0"), "LCK..ttyUSB0");
    EXPECT_EQ(PortLockName("/dev/pts/5"), "LCK..pts_5");
    EXPECT_EQ(PortLockName("/tmp/a/port"), "LCK.._tmp_a_port");
}

TEST(PortLockFile, TheOwnerIsReadFromQtsAndUucpsForms) {
    struct Case {
        const char* contents;
        std::optional<long> owner;
    } const cases[] = {
        {"4242\npelorin-cli\nhost\nid\nboot\n", 4242},
        {"      4242\n", 4242},
        {"4242", 4242},
        {"", std::nullopt},
        {"\n", std::nullopt},
        {"0\n", std::nullopt},
        {"-5\n", std::nullopt},
        {"42x\n", std::nullopt},
        {"pelorin\n4242\n", std::nullopt},
        {"99999999999999999999\n", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contents);
        EXPECT_EQ(LockOwner(c.contents), c.owner);
    }
}

// A Qt program and this control keep each other off a port, whichever came first, and the lock
// file says who holds it for as long as the port is open.
TEST(PortLockFile, QtSerialPortAndTheControlKeepEachOtherOff) {
    PtyPeer peer;
    const std::string lock = *PortLockPath(peer.PortPath());
    PosixSerialControl control;
    control.SetPortName(peer.PortPath());
    {
        QSerialPort qt(QString::fromStdString(peer.PortPath()));
        ASSERT_TRUE(qt.open(QIODevice::ReadWrite));
        ASSERT_TRUE(std::filesystem::exists(lock)); // the same file as Qt's
        const std::string busy = FailureOf([&] { control.setOpen(true); });
        EXPECT_TRUE(Contains(busy, "Cannot open " + peer.PortPath() + ": Device or resource busy."))
            << busy;
        EXPECT_TRUE(Contains(busy, kBusy)) << busy;
        EXPECT_FALSE(control.isOpen());
    }
    control.setOpen(true);
    ASSERT_TRUE(control.isOpen());
    const std::string contents = FileText(lock);
    EXPECT_EQ(Line(contents, 0), std::to_string(::getpid()));
    EXPECT_EQ(Line(contents, 1), std::filesystem::read_symlink("/proc/self/exe").filename());
    {
        QSerialPort qt(QString::fromStdString(peer.PortPath()));
        EXPECT_FALSE(qt.open(QIODevice::ReadWrite));
        EXPECT_EQ(qt.error(), QSerialPort::PermissionError);
    }
    control.setOpen(false);
    EXPECT_FALSE(std::filesystem::exists(lock));
    QSerialPort qt(QString::fromStdString(peer.PortPath()));
    EXPECT_TRUE(qt.open(QIODevice::ReadWrite));
}

// This process's lock with another process id, and the boot it names changed or not.
std::string OwnLockAs(const std::string& pid, bool earlierBoot) {
    PtyPeer peer;
    PosixSerialControl control;
    control.SetPortName(peer.PortPath());
    control.setOpen(true);
    const std::string contents = FileText(*PortLockPath(peer.PortPath()));
    std::string lock = pid + contents.substr(contents.find('\n'));
    if (earlierBoot)
        lock.insert(lock.rfind('\n', lock.size() - 2) + 1, "earlier-");
    return lock;
}

// A lock left by a process that has ended is taken over; one whose process lives, or that tells
// no process, is respected and left as it is. A process of another host cannot be looked at; one
// of an earlier boot of this machine has ended, whatever runs under its number now.
TEST(PortLockFile, ALockIsStaleOnlyWhenItsProcessHasEnded) {
    const std::string ended = std::to_string(EndedProcess());
    struct Case {
        const char* name;
        std::string contents;
        bool opens;
    } const cases[] = {
        {"QtFormEnded", OwnLockAs(ended, false), true},
        {"UucpFormEnded", std::string(10 - ended.size(), ' ') + ended + "\n", true},
        {"QtFormLiving", OwnLockAs("1", false), false},
        {"UucpFormLiving", "         1\n", false},
        {"ThisProcess", std::to_string(::getpid()) + "\n", false},
        {"Unreadable", "held\n", false},
        {"Empty", "", false},
        {"AnotherHostsEnded", ended + "\nsomeprogram\nanother-host.example\n", false},
        {"QtFormOfAnEarlierBoot", OwnLockAs("1", true), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PtyPeer peer;
        const std::string lock = *PortLockPath(peer.PortPath());
        std::ofstream(lock) << c.contents;
        PosixSerialControl control;
        control.SetPortName(peer.PortPath());
        if (c.opens) {
            control.setOpen(true);
            EXPECT_EQ(Line(FileText(lock), 0), std::to_string(::getpid()));
            control.setOpen(false);
            EXPECT_FALSE(std::filesystem::exists(lock));
        } else {
            const std::string busy = FailureOf([&] { control.setOpen(true); });
            EXPECT_TRUE(Contains(busy, kBusy)) << busy;
            EXPECT_FALSE(control.isOpen());
            EXPECT_EQ(FileText(lock), c.contents);
            std::filesystem::remove(lock);
        }
    }
}

} // namespace
