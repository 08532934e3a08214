#include "transfer/PortMapping.h"
#include "transfer/serial/AvailablePorts.h"
#include "transfer/serial/QtSerialControl.h"
#include "transfer/serial/TtyDriver.h"

#include "support/EventLoopWait.h"
#include "support/PtyPeer.h"
#include "support/SerialControlSuite.h"
#include "support/SerialFailure.h"

#include <QObject>
#include <QSerialPort>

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

// The Qt control on a fresh pty.
struct PtyLine : PtyPeer {
    using Control = QtSerialControl;
    std::string PortName() const { return PortPath(); }
    // A path, whole or from the current folder (a name with a '/' in it is one); a bare name
    // lives in /dev, which only the mapping's own test can show.
    static std::vector<PortNaming> PortNamings(const PtyLine& line) {
        std::vector<PortNaming> namings;
        const std::string relative = std::filesystem::path(line.DevicePath())
                                         .lexically_relative(std::filesystem::current_path());
        for (const std::string& name : {line.DevicePath(), relative})
            namings.push_back(
                {name, [name](SerialControl& control) { control.SetPortName(name); }});
        return namings;
    }
    static std::vector<MissingPort> MissingPorts() {
        return {{"/dev/ttyPelorinMissing",
                 {"/dev/ttyPelorinMissing", "No such file or directory", "no such port"}}};
    }
    // The port's buffer holds what the control has read; it looked at its threshold as it read.
    static bool Taken(QtSerialControl& control, std::size_t characters) {
        const QSerialPort* port = control.findChild<QSerialPort*>();
        return port &&
               RunUntil([&] { return port->bytesAvailable() >= static_cast<qint64>(characters); },
                        serial_control_suite::kPatienceMs) &&
               RunPast(std::chrono::milliseconds(0));
    }
};

INSTANTIATE_TYPED_TEST_SUITE_P(QtSerialControl, SerialControlSuite, ::testing::Types<PtyLine>);

namespace {

constexpr int kPatienceMs = serial_control_suite::kPatienceMs;
using serial_control_suite::Contains;

// What only the Qt control on Linux shows.
class SerialControlTest : public SerialControlSuite<PtyLine> {};

// Input noticed by the event loop is handled while the loop still reports it, not on a later
// pass; the port's own readyRead listeners after the control see the handler's work done.
TEST_F(SerialControlTest, InputIsHandledWhenTheLoopNoticesIt) {
    std::string handled;
    control.SetEventHandler([&] { handled += control.readText(); });
    OpenControl(0, 1);
    auto* port = control.findChild<QSerialPort*>();
    ASSERT_NE(port, nullptr);
    std::vector<std::string> seenAfterReadyRead;
    QObject::connect(port, &QSerialPort::readyRead, [&] { seenAfterReadyRead.push_back(handled); });
    line.Write("~");
    ASSERT_TRUE(RunUntil([&] { return !seenAfterReadyRead.empty(); }, kPatienceMs));
    EXPECT_EQ(seenAfterReadyRead.front(), "~");
}

// While Qt's buffer is empty, written text goes to the driver at once: the peer gets it without
// another pass through the event loop. Text behind a full driver still follows in order.
TEST_F(SerialControlTest, WrittenTextReachesTheDriverWithoutTheEventLoop) {
    OpenControl();
    control.writeText("&+&902135\r");
    std::string got;
    for (int waited = 0; got.size() < 10 && waited < kPatienceMs; ++waited) {
        got += line.ReadAvailable();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(got, "&+&902135\r");

    // More than the pty takes at once: the rest waits in Qt's buffer, and what comes after it
    // must not overtake it.
    const std::string bulk(64 * 1024, 'x');
    control.writeText(bulk);
    control.writeText("end");
    EXPECT_EQ(PeerReads(bulk.size() + 3), bulk + "end");
}

// Linux has no 1.5 stop bits; QSerialPort would send 1 without a word.
TEST_F(SerialControlTest, OneAndAHalfStopBitsAreRefused) {
    EXPECT_TRUE(Contains(FailureOf([&] { control.setLineSettings("19200,n,8,1.5"); }), "1.5"));
}

TEST_F(SerialControlTest, ASecondOpenOfTheSamePortIsReportedBusy) {
    OpenControl();
    QtSerialControl other;
    other.SetPortName(line.PortPath());
    const std::string busy = FailureOf([&] { other.setOpen(true); });
    EXPECT_TRUE(Contains(busy, line.PortPath())) << busy;
    EXPECT_TRUE(Contains(busy, "Another program is using the port")) << busy;
}

// A file of this process's own: the port's lock is named after the file, and a shared device
// such as /dev/null would be locked by every test run on the machine at once.
TEST_F(SerialControlTest, AFileThatIsNoTerminalIsNamedAsNoSerialPort) {
    const std::string path = ::testing::TempDir() + "pelorin-no-port-" + std::to_string(::getpid());
    std::ofstream(path) << "x";
    control.SetPortName(path);
    const std::string failure = FailureOf([&] { control.setOpen(true); });
    EXPECT_TRUE(Contains(failure, "Cannot open " + path + ": ")) << failure;
    EXPECT_TRUE(Contains(failure, path + " is not a serial port.")) << failure;
    EXPECT_FALSE(control.isOpen());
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
            EXPECT_TRUE(Contains(failure, "Permission denied")) << failure;
            EXPECT_EQ(Contains(failure, "sudo adduser $USER " + group), joinGroup) << failure;
            EXPECT_EQ(Contains(failure, "Only its owner (" + owner + ") may open it"), !joinGroup)
                << failure;
        }
    }
}

TEST_F(SerialControlTest, DestroyingTheControlReleasesThePort) {
    {
        QtSerialControl first;
        first.SetPortName(line.PortPath());
        first.setOpen(true);
        ASSERT_TRUE(first.isOpen());
    }
    OpenControl();
}

TEST_F(SerialControlTest, APeerThatHangsUpClosesThePortOnce) {
    RecordEvents();
    OpenControl(10, 1);
    auto* port = control.findChild<QSerialPort*>();
    ASSERT_NE(port, nullptr);
    int errors = 0;
    QObject::connect(port, &QSerialPort::errorOccurred,
                     [&](QSerialPort::SerialPortError e) { errors += e != QSerialPort::NoError; });
    line.HangUp();
    ASSERT_TRUE(RunUntil([&] { return !control.isOpen(); }, kPatienceMs));
    // Closed, the port reports nothing more; whatever was posted before has come.
    ASSERT_TRUE(RunPast(std::chrono::milliseconds(0)));
    EXPECT_LE(errors, 2);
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
