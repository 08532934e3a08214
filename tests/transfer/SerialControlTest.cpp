#include "transfer/PortMapping.h"
#include "transfer/serial/AvailablePorts.h"
#include "transfer/serial/posix/PortLockFile.h"
#include "transfer/serial/posix/PosixSerialControl.h"
#include "transfer/serial/posix/TtyDriver.h"

#include "PtyLine.h"
#include "support/EventLoopWait.h"
#include "support/PtyPeer.h"
#include "support/SerialControlSuite.h"
#include "support/SerialFailure.h"

#include <QObject>
#include <QSocketNotifier>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <memory>
#include <pwd.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

INSTANTIATE_TYPED_TEST_SUITE_P(PosixSerialControl, SerialControlSuite, ::testing::Types<PtyLine>);

namespace {

constexpr int kPatienceMs = serial_control_suite::kPatienceMs;
using serial_control_suite::Contains;

// What only the POSIX control shows.
class SerialControlTest : public SerialControlSuite<PtyLine> {};

// Input noticed by the event loop is handled while the loop still reports it, not on a later
// pass: the read notifier's later listeners see the handler's work done.
TEST_F(SerialControlTest, InputIsHandledWhenTheLoopNoticesIt) {
    std::string handled;
    control.SetEventHandler([&] { handled += control.readText(); });
    OpenControl(0, 1);
    auto* notifier = control.findChild<QSocketNotifier*>();
    ASSERT_NE(notifier, nullptr);
    std::vector<std::string> seenAfterRead;
    QObject::connect(notifier, &QSocketNotifier::activated,
                     [&] { seenAfterRead.push_back(handled); });
    line.Write("~");
    ASSERT_TRUE(RunUntil([&] { return !seenAfterRead.empty(); }, kPatienceMs));
    EXPECT_EQ(seenAfterRead.front(), "~");
}

// Written text goes to the driver at once: the peer gets it without another pass through the
// event loop. Text behind a full driver still follows in order.
TEST_F(SerialControlTest, WrittenTextReachesTheDriverWithoutTheEventLoop) {
    OpenControl();
    control.writeText("&+&902135\r");
    std::string got;
    for (int waited = 0; got.size() < 10 && waited < kPatienceMs; ++waited) {
        got += line.ReadAvailable();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(got, "&+&902135\r");

    // More than the pty takes at once: the rest waits in the control, and what comes after it
    // must not overtake it.
    const std::string bulk(64 * 1024, 'x');
    control.writeText(bulk);
    control.writeText("end");
    EXPECT_EQ(PeerReads(bulk.size() + 3), bulk + "end");
    // All handed over, the write notifier is off: on, it would wake the loop for ever.
    for (const QSocketNotifier* notifier : control.findChildren<QSocketNotifier*>())
        EXPECT_FALSE(notifier->type() == QSocketNotifier::Write && notifier->isEnabled());
}

// A write to a device that has gone is no failure of the write: the read side notices the loss
// and reports it once, closing the port.
TEST_F(SerialControlTest, AWriteToAGoneDeviceLeavesTheLossToTheReadSide) {
    std::vector<std::string> losses;
    control.SetLostHandler([&](const CoreText& message) { losses.push_back(message.English()); });
    OpenControl(10, 1);
    line.HangUp();
    EXPECT_NO_THROW(control.writeText("&+&902135\r"));
    ASSERT_TRUE(RunUntil([&] { return !control.isOpen(); }, kPatienceMs));
    EXPECT_EQ(losses.size(), 1u);
}

// A terminal has no 1.5 stop bits; sending 1 instead without a word would mislead.
TEST_F(SerialControlTest, OneAndAHalfStopBitsAreRefused) {
    EXPECT_TRUE(Contains(FailureOf([&] { control.setLineSettings("19200,n,8,1.5"); }), "1.5"));
}

TEST_F(SerialControlTest, ASecondOpenOfTheSamePortIsReportedBusy) {
    OpenControl();
    PosixSerialControl other;
    other.SetPortName(line.PortPath());
    const std::string busy = FailureOf([&] { other.setOpen(true); });
    EXPECT_TRUE(Contains(busy, line.PortPath())) << busy;
    EXPECT_TRUE(Contains(busy, "the port is locked by")) << busy;
    EXPECT_TRUE(Contains(busy, "(pid " + std::to_string(::getpid()) + ")")) << busy;
}

// A file of this process's own: the port's lock is named after the file, and a shared device
// such as /dev/null would be locked by every test run on the machine at once. The lock taken
// before the device would not open goes again.
TEST_F(SerialControlTest, AFileThatIsNoTerminalIsNamedAsNoSerialPort) {
    const std::string path = ::testing::TempDir() + "pelorin-no-port-" + std::to_string(::getpid());
    std::ofstream(path) << "x";
    control.SetPortName(path);
    const std::string failure = FailureOf([&] { control.setOpen(true); });
    EXPECT_TRUE(Contains(failure, "Cannot open " + path + ": ")) << failure;
    EXPECT_TRUE(Contains(failure, path + " is not a serial port.")) << failure;
    EXPECT_FALSE(control.isOpen());
    EXPECT_FALSE(std::filesystem::exists(*PortLockPath(path)));
    // Nor is the file itself left open.
    for (const auto& open : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code unreadable;
        EXPECT_NE(std::filesystem::read_symlink(open.path(), unreadable), path);
    }
    std::remove(path.c_str());
}

// Runs the test's steps with the rights of an ordinary user when the tests run as root, whose
// opens never fail for want of permission: no root user, and no root group either.
class OrdinaryUser {
public:
    OrdinaryUser() : m_root(::geteuid() == 0) {
        if (!m_root)
            return;
        m_groups.resize(static_cast<std::size_t>(::getgroups(0, nullptr)));
        if (::getgroups(static_cast<int>(m_groups.size()), m_groups.data()) < 0 ||
            ::setgroups(0, nullptr) != 0 || ::setegid(kNobody) != 0 || ::seteuid(kNobody) != 0)
            std::abort();
    }
    ~OrdinaryUser() {
        // Every later test needs root back; carrying on without it would mislead.
        if (m_root && (::seteuid(0) != 0 || ::setegid(0) != 0 ||
                       ::setgroups(m_groups.size(), m_groups.data()) != 0))
            std::abort();
    }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

private:
    static constexpr uid_t kNobody = 65534;
    bool m_root;
    std::vector<gid_t> m_groups;
};

// Joining the device's group is advised only where that group, not root's, may read and write
// it; otherwise only an administrator can help.
TEST_F(SerialControlTest, APortThisUserMayNotOpenGetsAdviceForItsOwnership) {
    const std::string path = line.PortPath();
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    const std::string owner = ::getpwuid(status.st_uid)->pw_name;
    // As root the device can also be given to a group of ordinary users, as serial ports are.
    std::vector<gid_t> groups{status.st_gid};
    if (const ::group* dialout = ::getgrnam("dialout"); dialout && ::geteuid() == 0)
        groups.push_back(dialout->gr_gid);
    for (const gid_t gid : groups) {
        ASSERT_EQ(::chown(path.c_str(), static_cast<uid_t>(-1), gid), 0);
        const std::string group = ::getgrgid(gid)->gr_name;
        for (const mode_t mode : {mode_t{0060}, mode_t{0000}, mode_t{0040}}) {
            SCOPED_TRACE(group + " " + std::to_string(mode));
            ASSERT_EQ(::chmod(path.c_str(), mode), 0);
            const bool joinGroup = mode == 0060 && gid != 0;
            std::string failure;
            {
                OrdinaryUser user;
                control.SetPortName(path);
                failure = FailureOf([&] { control.setOpen(true); });
            }
            control.setOpen(false);
            EXPECT_FALSE(std::filesystem::exists(*PortLockPath(path)));
            EXPECT_TRUE(Contains(failure, "Permission denied")) << failure;
            EXPECT_EQ(Contains(failure, "sudo adduser $USER " + group), joinGroup) << failure;
            EXPECT_EQ(Contains(failure, "Only its owner (" + owner + ") may open it"), !joinGroup)
                << failure;
        }
    }
}

// The port is held exclusively while open, and free again for an ordinary user once closed
// (root's opens ignore the hold, so the steps run as nobody).
TEST_F(SerialControlTest, TheExclusiveHoldEndsWithTheClose) {
    ASSERT_EQ(::chmod(line.DevicePath().c_str(), 0666), 0);
    std::string busy;
    bool reopened = false;
    {
        OrdinaryUser user;
        control.SetPortName(line.PortPath());
        control.setOpen(true);
        PosixSerialControl other;
        other.SetPortName(line.DevicePath()); // another name: its own lock, the same device
        busy = FailureOf([&] { other.setOpen(true); });
        control.setOpen(false);
        other.setOpen(true);
        reopened = other.isOpen();
    }
    EXPECT_TRUE(Contains(busy, "Device or resource busy")) << busy;
    EXPECT_TRUE(reopened);
}

TEST_F(SerialControlTest, DestroyingTheControlReleasesThePort) {
    {
        PosixSerialControl first;
        first.SetPortName(line.PortPath());
        first.setOpen(true);
        ASSERT_TRUE(first.isOpen());
    }
    OpenControl();
}

// One loss is one message; the port's lock goes with the port.
TEST_F(SerialControlTest, APeerThatHangsUpClosesThePortOnce) {
    RecordEvents();
    std::vector<std::string> losses;
    control.SetLostHandler([&](const CoreText& message) { losses.push_back(message.English()); });
    OpenControl(10, 1);
    const std::string lock = *PortLockPath(line.PortPath());
    ASSERT_TRUE(std::filesystem::exists(lock));
    line.HangUp();
    ASSERT_TRUE(RunUntil([&] { return !control.isOpen(); }, kPatienceMs));
    // Closed, the port reports nothing more; whatever was posted before has come.
    ASSERT_TRUE(RunPast(std::chrono::milliseconds(0)));
    ASSERT_EQ(losses.size(), 1u);
    EXPECT_TRUE(Contains(losses[0], "The connection to " + line.PortPath() + " was lost"))
        << losses[0];
    EXPECT_FALSE(std::filesystem::exists(lock));
    EXPECT_TRUE(Contains(FailureOf([&] { control.writeText("x"); }), "connection was lost"));
    EXPECT_TRUE(Contains(FailureOf([&] { control.readText(); }), "connection was lost"));
    EXPECT_FALSE(control.isOpen());
    control.setOpen(false); // closing what is closed is no failure
}

TEST(LowLatency, APtyRefusesItAndThePortStillWorks) {
    PtyPeer peer;
    EXPECT_FALSE(DriverSerialFlags().get(peer.SlaveDescriptor()));
    EXPECT_FALSE(DriverSerialFlags().set(peer.SlaveDescriptor(), kLowLatencyFlag));
    EXPECT_EQ(DriverOutputQueue(peer.SlaveDescriptor()), 0u);
}

TEST(AvailablePorts, EachPortHasANameAndItsDevice) {
    for (const AvailablePort& port : AvailablePorts()) {
        SCOPED_TRACE(port.name);
        EXPECT_FALSE(port.name.empty());
        EXPECT_EQ(port.devicePath, PortDevicePath(port.name));
    }
}

} // namespace
