#include "transfer/PortMapping.h"
#include "transfer/serial/AvailablePorts.h"
#include "transfer/serial/QtSerialControl.h"
#include "transfer/serial/TtyDriver.h"

#include "support/EventLoopWait.h"
#include "support/PtyPeer.h"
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

namespace {

constexpr int kPatienceMs = 5000; // how long a test waits for what must come
constexpr int kQuietMs = 200;     // how long a test watches for what must not come

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A control opened on a fresh pty at 19200,n,8,1, recording the events it raises.
class SerialControlTest : public ::testing::Test {
protected:
    void OpenControl(std::int16_t sendThreshold = 0, std::int16_t receiveThreshold = 0) {
        control.SetPortName(peer.PortPath());
        control.setLineSettings("19200,n,8,1");
        control.setSendThreshold(sendThreshold);
        control.setReceiveThreshold(receiveThreshold);
        control.setOpen(true);
        ASSERT_TRUE(control.isOpen());
    }
    void RecordEvents(std::function<void(std::int16_t)> also = {}) {
        control.SetEventHandler([this, also] {
            events.push_back(control.eventCode());
            if (also)
                also(control.eventCode());
        });
    }
    long count(std::int16_t code) const { return std::count(events.begin(), events.end(), code); }
    // Everything the port sends, read until want characters have come.
    std::string PeerReads(std::size_t want) {
        std::string got;
        const bool complete = RunUntil(
            [&] {
                got += peer.ReadAvailable();
                return got.size() >= want;
            },
            kPatienceMs);
        EXPECT_TRUE(complete) << got.size() << " of " << want;
        return got;
    }

    PtyPeer peer;
    QtSerialControl control;
    std::vector<std::int16_t> events;
};

// A path, whole or from the current folder (a name with a '/' in it is one); a bare name lives
// in /dev, which only the mapping's own test can show.
TEST_F(SerialControlTest, OpensByWholeAndRelativePathAndSendsInOrder) {
    const std::string relative = std::filesystem::path(peer.DevicePath())
                                     .lexically_relative(std::filesystem::current_path());
    for (const std::string& name : {peer.DevicePath(), relative}) {
        SCOPED_TRACE(name);
        control.SetPortName(name);
        control.setLineSettings("19200,n,8,1");
        control.setOpen(true);
        ASSERT_TRUE(control.isOpen());
        std::string sent;
        for (int i = 0; i < 300; ++i)
            sent += std::to_string(i) + ",";
        control.writeText("&+&902135\r");
        control.writeText(sent);
        control.writeText(std::string("Done\0ignored", 12));
        EXPECT_EQ(PeerReads(10 + sent.size() + 4), "&+&902135\r" + sent + "Done");
        control.setOpen(false);
        EXPECT_FALSE(control.isOpen());
    }
}

TEST_F(SerialControlTest, ReceiveEventComesOnceTheThresholdCountWaits) {
    struct Case {
        std::int16_t threshold;
        const char* before; // must raise no event
        const char* last;   // completes the threshold
    } const cases[] = {{1, "", "R"}, {5, "abcd", "e"}, {3, "~~", "~"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.threshold);
        PtyPeer line;
        QtSerialControl port;
        int raised = 0;
        port.SetEventHandler([&] { raised += port.eventCode() == SerialControl::kReceiveEvent; });
        port.SetPortName(line.PortPath());
        port.setReceiveThreshold(c.threshold);
        port.setOpen(true);
        line.Write(c.before);
        RunFor(kQuietMs);
        EXPECT_EQ(raised, 0);
        line.Write(c.last);
        EXPECT_TRUE(RunUntil([&] { return raised > 0; }, kPatienceMs));
        EXPECT_EQ(port.readText(), std::string(c.before) + c.last);
        EXPECT_EQ(port.readText(), "");
    }
}

TEST_F(SerialControlTest, RaisingTheThresholdOverWaitingTextRaisesTheEvent) {
    RecordEvents();
    OpenControl(0, 5);
    peer.Write("Rea");
    RunFor(kQuietMs);
    control.setReceiveThreshold(2);
    EXPECT_TRUE(events.empty()) << "raised inside the call that set the threshold";
    EXPECT_TRUE(RunUntil([&] { return count(SerialControl::kReceiveEvent) == 1; }, kPatienceMs));
}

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
    peer.Write("~");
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
        got += peer.ReadAvailable();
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

TEST_F(SerialControlTest, ReadTextEndsAtTheFirstNul) {
    RecordEvents();
    OpenControl(0, 6);
    peer.Write(std::string("Re\0ady", 6));
    ASSERT_TRUE(RunUntil([&] { return !events.empty(); }, kPatienceMs));
    EXPECT_EQ(control.readText(), "Re");
    EXPECT_EQ(control.readText(), "");
}

TEST_F(SerialControlTest, AnEventDuringTheHandlerComesAfterItReturns) {
    int depth = 0, deepest = 0;
    std::vector<std::string> reads;
    RecordEvents([&](std::int16_t) {
        ++depth;
        deepest = std::max(deepest, depth);
        reads.push_back(control.readText());
        if (reads.size() == 1) {
            // More text arrives while this handler still runs its own loop.
            peer.Write("Done");
            RunFor(kQuietMs);
        }
        --depth;
    });
    OpenControl(0, 1);
    peer.Write("~");
    ASSERT_TRUE(RunUntil([&] { return reads.size() == 2; }, kPatienceMs));
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(reads[0], "~");
    EXPECT_EQ(reads[1], "Done");
}

TEST_F(SerialControlTest, OneSendEventForEachFallBelowTheThreshold) {
    RecordEvents();
    OpenControl(10, 0);
    control.writeText("&+&902135\r");
    EXPECT_TRUE(RunUntil([&] { return count(SerialControl::kSendEvent) == 1; }, kPatienceMs));
    RunFor(kQuietMs); // the queue keeps draining: no second event
    EXPECT_EQ(count(SerialControl::kSendEvent), 1);
    control.writeText("&+&902135\r&+&902135\r");
    EXPECT_TRUE(RunUntil([&] { return count(SerialControl::kSendEvent) == 2; }, kPatienceMs));
}

TEST_F(SerialControlTest, NoSendEventWithTheThresholdAtZero) {
    RecordEvents();
    OpenControl(0, 0);
    control.writeText("&+&902135\r&+&902135\r");
    EXPECT_EQ(PeerReads(20).size(), 20u);
    RunFor(kQuietMs);
    EXPECT_EQ(count(SerialControl::kSendEvent), 0);
}

// As after "*": a send event that became due while the handler ran is not delivered once the
// handler has switched send events off.
TEST_F(SerialControlTest, SettingTheSendThresholdToZeroDropsAWaitingEvent) {
    RecordEvents([&](std::int16_t code) {
        if (code != SerialControl::kReceiveEvent)
            return;
        control.readText();
        control.writeText("&+&902135\r");
        RunFor(kQuietMs); // the code drains below the threshold meanwhile
        control.setSendThreshold(0);
    });
    OpenControl(10, 1);
    peer.Write("*");
    ASSERT_TRUE(RunUntil([&] { return !events.empty(); }, kPatienceMs));
    RunFor(kQuietMs);
    EXPECT_EQ(events, std::vector<std::int16_t>{SerialControl::kReceiveEvent});
}

// The wake-code repeat at 19200 baud: a send event comes only once the line, draining at its own
// rate, holds fewer than ten characters, so it never holds more than about two codes and an
// answer is not followed by a backlog of stale codes. What the line holds is reckoned here from
// the clock alone, from the moment before each write on; a test thread or device that runs late
// can only make the events come later, never the reckoning larger.
TEST_F(SerialControlTest, RepeatedWakeCodesKeepAboutTwoQueued) {
    using Clock = std::chrono::steady_clock;
    constexpr double kCharactersPerSecond = 1920.0;
    const std::string wake = "&+&902135\r";
    double onLine = 0.0; // written and not yet through the line, as of `since`
    Clock::time_point since = Clock::now();
    double mostOnLineAtAnEvent = 0.0;
    const auto drain = [&] {
        const Clock::time_point now = Clock::now();
        const double sent =
            std::chrono::duration<double>(now - since).count() * kCharactersPerSecond;
        onLine = std::max(0.0, onLine - sent);
        since = now;
    };
    const auto writeWakeCode = [&] {
        drain();
        control.writeText(wake);
        onLine += static_cast<double>(wake.size());
    };
    RecordEvents([&](std::int16_t code) {
        if (code != SerialControl::kSendEvent)
            return;
        drain();
        mostOnLineAtAnEvent = std::max(mostOnLineAtAnEvent, onLine);
        writeWakeCode();
    });
    OpenControl(10, 0);
    writeWakeCode();
    // About 190 codes fit in a second; forty show the repeat going on, however late they come.
    EXPECT_TRUE(RunUntil([&] { return count(SerialControl::kSendEvent) >= 40; }, kPatienceMs));
    EXPECT_LT(mostOnLineAtAnEvent, static_cast<double>(wake.size()));
}

TEST_F(SerialControlTest, FailuresCarryADescription) {
    const std::string path = peer.PortPath();
    EXPECT_TRUE(Contains(FailureOf([&] { control.setLineSettings("19200,n,9,1"); }), "9"));
    EXPECT_TRUE(Contains(FailureOf([&] { control.writeText("x"); }), "not open"));
    EXPECT_TRUE(Contains(FailureOf([&] { control.readText(); }), "not open"));
    EXPECT_TRUE(Contains(FailureOf([&] { control.setPortNumber(0); }), "0"));

    control.SetPortName("/dev/ttyPelorinMissing");
    const std::string missing = FailureOf([&] { control.setOpen(true); });
    EXPECT_TRUE(Contains(missing, "/dev/ttyPelorinMissing")) << missing;
    EXPECT_TRUE(Contains(missing, "No such file or directory")) << missing;
    EXPECT_TRUE(Contains(missing, "no such port")) << missing;
    EXPECT_FALSE(control.isOpen());

    // Linux has no 1.5 stop bits; QSerialPort would send 1 without a word.
    EXPECT_TRUE(Contains(FailureOf([&] { control.setLineSettings("19200,n,8,1.5"); }), "1.5"));

    OpenControl();
    EXPECT_TRUE(Contains(FailureOf([&] { control.setOpen(true); }), "already open"));
    EXPECT_TRUE(Contains(FailureOf([&] { control.setPortNumber(2); }), path));
    EXPECT_TRUE(control.isOpen());
}

TEST_F(SerialControlTest, ASecondOpenOfTheSamePortIsReportedBusy) {
    OpenControl();
    QtSerialControl other;
    other.SetPortName(peer.PortPath());
    const std::string busy = FailureOf([&] { other.setOpen(true); });
    EXPECT_TRUE(Contains(busy, peer.PortPath())) << busy;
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
    const std::string path = peer.PortPath();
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
        first.SetPortName(peer.PortPath());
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
    peer.HangUp();
    ASSERT_TRUE(RunUntil([&] { return !control.isOpen(); }, kPatienceMs));
    RunFor(kQuietMs);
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
