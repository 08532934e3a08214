#include "transfer/serial/ListeningPort.h"
#include "transfer/ListenLineSettings.h"
#include "transfer/SerialControl.h"
#include "transfer/serial/posix/PortLockFile.h"
#include "transfer/serial/posix/PosixSerialControl.h"

#include "support/EventLoopWait.h"
#include "support/ListeningPortSuite.h"
#include "support/PtyPeer.h"
#include "support/ScaleRun.h"
#include "support/SerialFailure.h"

#include "capture/FrameSplitter.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <termios.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

// The POSIX listening port on a fresh pty.
struct PtyListening : PtyPeer {
    static std::unique_ptr<ListeningLine> Make(ListeningHandlers handlers) {
        return std::make_unique<ListeningPort>(std::move(handlers));
    }
    std::string PortName() const { return PortPath(); }
    static std::string Unopenable() { return "/dev/ttyPelorinMissing"; }
    static std::string UnopenableText() {
        return "Cannot open /dev/ttyPelorinMissing: No such file or directory.";
    }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Posix, ListeningPortSuite, ::testing::Types<PtyListening>);

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPatienceMs = 10000; // how long a test waits for what must come

ScaleOptions FastScale() {
    ScaleOptions options;
    options.rate = 100;
    options.baud = 115200;
    return options;
}

// A listening port that records what it reports.
class Listener {
public:
    explicit Listener(std::chrono::milliseconds gathering = {},
                      LineErrorCounter countErrors = DriverLineErrorCounts)
        : port(Handlers(), nullptr, gathering, std::move(countErrors)) {}

    ListeningHandlers Handlers() {
        ListeningHandlers handlers;
        handlers.received = [this](std::string_view bytes, ListeningHandlers::Time at) {
            arrivals.push_back(at);
            heard += bytes;
            for (std::string& frame : splitter.Feed(bytes).frames)
                frames.push_back(std::move(frame));
        };
        handlers.receiveErrors = [this](ReceiveErrors e, ListeningHandlers::Time) {
            errors.push_back(e);
        };
        handlers.lost = [this](const CoreText& message) { losses.push_back(message.English()); };
        return handlers;
    }
    bool WaitForFrames(std::size_t count) {
        return RunUntil([&] { return frames.size() >= count; }, kPatienceMs);
    }

    FrameSplitter splitter{10, 13, 80};
    std::string heard;
    std::vector<std::string> frames;
    std::vector<ListeningHandlers::Time> arrivals;
    std::vector<ReceiveErrors> errors;
    std::vector<std::string> losses;
    ListeningPort port;
};

// Each chunk handed over as it comes, and chunks gathered for a while (as the Frame Check dialog
// listens): the same characters, the same reports.
class ListeningPortWays : public ::testing::TestWithParam<std::chrono::milliseconds> {};

INSTANTIATE_TEST_SUITE_P(ListeningPort, ListeningPortWays,
                         ::testing::Values(std::chrono::milliseconds(0),
                                           std::chrono::milliseconds(25)),
                         [](const auto& info) {
                             return info.param.count() == 0 ? std::string("EachChunk")
                                                            : std::string("Gathered");
                         });

TEST_P(ListeningPortWays, HearsTheScaleWithTheTimesTheBytesCame) {
    ScaleRun scale(FastScale());
    Listener listener(GetParam());
    const auto before = Clock::now();
    listener.port.Open(scale.Path(), ParseListenLineSettings("115200,n,8,1"));
    EXPECT_EQ(listener.port.Device(), scale.Path());
    ASSERT_TRUE(listener.WaitForFrames(5));
    for (const std::string& frame : listener.frames) {
        EXPECT_EQ(frame.size(), 20u);
        EXPECT_EQ(frame.substr(16), "kg \r");
    }
    EXPECT_GE(listener.arrivals.front(), before);
    EXPECT_LE(listener.arrivals.back(), Clock::now());
    for (std::size_t i = 1; i < listener.arrivals.size(); ++i)
        EXPECT_LE(listener.arrivals[i - 1], listener.arrivals[i]);
    listener.port.Close();
    EXPECT_FALSE(listener.port.IsOpen());
}

// The port takes the chosen line; a pty keeps it in the terminal settings both ends share. (A pty
// always reads 8 data bits without parity, whatever is asked: those two only a real UART shows.)
TEST(ListeningPort, OpensAtTheChosenLineSettings) {
    struct Case {
        const char* line;
        speed_t speed;
        bool twoStops;
    };
    const Case cases[] = {
        {"9600,n,8,1", B9600, false},
        {"2400,e,7,2", B2400, true},
        {"115200,o,8,1", B115200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        PtyPeer peer;
        Listener listener;
        listener.port.Open(peer.PortPath(), ParseListenLineSettings(c.line));
        termios mode{};
        ASSERT_EQ(tcgetattr(peer.SlaveDescriptor(), &mode), 0);
        EXPECT_EQ(cfgetispeed(&mode), c.speed);
        EXPECT_EQ((mode.c_cflag & CSTOPB) != 0, c.twoStops);
    }
}

// Bytes that came while the tty still had its default input processing are not the instrument's:
// a CR there became an LF, which would glue frames together.
TEST_P(ListeningPortWays, BytesFromBeforeTheOpenAreNotTaken) {
    PtyPeer peer;
    termios cooked{};
    ASSERT_EQ(tcgetattr(peer.SlaveDescriptor(), &cooked), 0);
    cooked.c_iflag |= ICRNL;
    ASSERT_EQ(tcsetattr(peer.SlaveDescriptor(), TCSANOW, &cooked), 0);
    const std::string frame = "\n 1G      1.250kg \r";
    peer.Write(frame);
    Listener listener(GetParam());
    listener.port.Open(peer.PortPath(), ParseListenLineSettings("9600,n,8,1"));
    peer.Write(frame);
    ASSERT_TRUE(listener.WaitForFrames(1));
    EXPECT_EQ(listener.frames.front(), frame);
}

// Every character once and in order: pieces of many sizes, some written while the port has been
// quiet, some while it is still taking in the one before, some two at a time.
TEST_P(ListeningPortWays, EveryCharacterComesOnceInOrder) {
    PtyPeer peer;
    Listener listener(GetParam());
    listener.port.Open(peer.PortPath(), ParseListenLineSettings("115200,n,8,1"));
    std::string sent;
    const std::size_t sizes[] = {1, 2, 1, 700, 3, 1500, 1, 1, 64, 1999, 5, 1};
    for (std::size_t i = 0; i < std::size(sizes); ++i) {
        std::string piece;
        for (std::size_t k = 0; k < sizes[i]; ++k)
            piece += static_cast<char>((sent.size() + k) * 7 % 251);
        peer.Write(piece);
        sent += piece;
        if (i % 3 == 1)
            continue; // the next piece follows at once
        ASSERT_TRUE(RunUntil([&] { return listener.heard.size() >= sent.size(); }, kPatienceMs));
        ASSERT_EQ(listener.heard, sent) << "after piece " << i;
        if (i % 3 == 2) {
            ASSERT_TRUE(RunPast(std::chrono::milliseconds(100))); // quiet for a while
        }
    }
    EXPECT_TRUE(listener.losses.empty());
}

// The texts are the Send Format dialog's: the listener asks the same diagnosis.
TEST(ListeningPort, AFailedOpenIsDescribedAsForSending) {
    PtyPeer peer;
    PosixSerialControl holder;
    holder.SetPortName(peer.PortPath());
    holder.setOpen(true);
    const std::vector<std::string> devices = {"/dev/ttyPelorinMissing", peer.PortPath()};
    for (const std::string& device : devices) {
        SCOPED_TRACE(device);
        Listener listener;
        const std::string listening =
            FailureOf([&] { listener.port.Open(device, ParseListenLineSettings("9600,n,8,1")); });
        EXPECT_FALSE(listener.port.IsOpen());
        PosixSerialControl sender;
        sender.SetPortName(device);
        EXPECT_EQ(listening, FailureOf([&] { sender.setOpen(true); }));
    }
    Listener listener;
    const LineSettings line = ParseListenLineSettings("9600,n,8,1");
    EXPECT_EQ(FailureOf([&] { listener.port.Open("", line); }), "No port name was given.");
    EXPECT_NE(FailureOf([&] { listener.port.Open("COM0", line); }).find("port numbers start at 1"),
              std::string::npos);
    EXPECT_EQ(FailureOf([&] {
                  listener.port.Open("/dev/ttyPelorinMissing", line);
              }).rfind("Cannot open /dev/ttyPelorinMissing: No such file or directory.", 0),
              0u);
}

// The listener takes the port's lock as the control does: a named pipe at the lock path is
// refused at once, not waited on.
TEST(ListeningPort, ANamedPipeAtTheLockPathIsRefused) {
    PtyPeer peer;
    const std::string lock = *PortLockPath(peer.PortPath());
    ASSERT_EQ(::mkfifo(lock.c_str(), 0666), 0);
    Listener listener;
    const std::string failure = FailureOf(
        [&] { listener.port.Open(peer.PortPath(), ParseListenLineSettings("9600,n,8,1")); });
    std::filesystem::remove(lock);
    EXPECT_NE(failure.find("there is a named pipe: " + lock), std::string::npos) << failure;
    EXPECT_FALSE(listener.port.IsOpen());
}

// One lost device is one message, not a flood; the next Listen opens afresh.
TEST_P(ListeningPortWays, AScaleThatHangsUpClosesThePortOnceAndItOpensAgain) {
    auto scale = std::make_unique<ScaleRun>(FastScale());
    Listener listener(GetParam());
    const std::string path = scale->Path();
    listener.port.Open(path, ParseListenLineSettings("115200,n,8,1"));
    ASSERT_TRUE(listener.WaitForFrames(2));
    scale.reset();
    ASSERT_TRUE(RunUntil([&] { return !listener.losses.empty(); }, kPatienceMs));
    EXPECT_FALSE(listener.port.IsOpen());
    ASSERT_EQ(listener.losses.size(), 1u);
    EXPECT_EQ(listener.losses.front(),
              "The connection to " + path +
                  " was lost: the device hung up or was unplugged. Check the cable and listen "
                  "again.");

    ScaleRun next(FastScale());
    listener.frames.clear();
    listener.port.Open(next.Path(), ParseListenLineSettings("115200,n,8,1"));
    EXPECT_TRUE(listener.WaitForFrames(3));
    // Frames of the next opening come after anything more the lost one could have reported.
    EXPECT_EQ(listener.losses.size(), 1u);
}

// A pty counts no errors; the driver's counts are stood in for, advancing between reads.
TEST_P(ListeningPortWays, ReportsTheErrorsTheDriverCountedSinceTheLastRead) {
    PtyPeer peer;
    LineErrorCounts counts{7, 3}; // from before the open: not this listener's
    Listener listener(GetParam(), [&](int) { return std::optional<LineErrorCounts>(counts); });
    listener.port.Open(peer.PortPath(), ParseListenLineSettings("9600,e,7,1"));
    struct Step {
        std::uint64_t addFraming;
        std::uint64_t addParity;
        bool framing;
        bool parity;
    };
    const Step steps[] = {{0, 0, false, false},
                          {2, 0, true, false},
                          {0, 1, false, true},
                          {1, 1, true, true},
                          {0, 0, false, false}};
    for (const Step& step : steps) {
        counts.framing += step.addFraming;
        counts.parity += step.addParity;
        listener.errors.clear();
        const std::size_t arrived = listener.arrivals.size();
        peer.Write("x");
        ASSERT_TRUE(RunUntil([&] { return listener.arrivals.size() > arrived; }, kPatienceMs));
        if (!step.framing && !step.parity) {
            EXPECT_TRUE(listener.errors.empty());
            continue;
        }
        ASSERT_EQ(listener.errors.size(), 1u);
        EXPECT_EQ(listener.errors.front().framing, step.framing);
        EXPECT_EQ(listener.errors.front().parity, step.parity);
    }
}

TEST(ListeningPort, APtyKeepsNoErrorCounts) {
    PtyPeer peer;
    EXPECT_FALSE(DriverLineErrorCounts(peer.SlaveDescriptor()));
}

} // namespace
