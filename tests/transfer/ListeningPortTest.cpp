#include "transfer/serial/ListeningPort.h"
#include "transfer/ListenLineSettings.h"
#include "transfer/SerialControl.h"
#include "transfer/serial/QtSerialControl.h"

#include "support/EventLoopWait.h"
#include "support/PtyPeer.h"
#include "support/ScaleRun.h"
#include "support/SerialFailure.h"

#include "capture/FrameSplitter.h"

#include <gtest/gtest.h>

#include <termios.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
    explicit Listener(LineErrorCounter countErrors = DriverLineErrorCounts)
        : port(Handlers(), nullptr, std::move(countErrors)) {}

    ListeningHandlers Handlers() {
        ListeningHandlers handlers;
        handlers.received = [this](std::string_view bytes, ListeningHandlers::Time at) {
            arrivals.push_back(at);
            for (std::string& frame : splitter.Feed(bytes).frames)
                frames.push_back(std::move(frame));
        };
        handlers.receiveErrors = [this](ReceiveErrors e, ListeningHandlers::Time) {
            errors.push_back(e);
        };
        handlers.lost = [this](const std::string& message) { losses.push_back(message); };
        return handlers;
    }
    bool WaitForFrames(std::size_t count) {
        return RunUntil([&] { return frames.size() >= count; }, kPatienceMs);
    }

    FrameSplitter splitter{10, 13, 80};
    std::vector<std::string> frames;
    std::vector<ListeningHandlers::Time> arrivals;
    std::vector<ReceiveErrors> errors;
    std::vector<std::string> losses;
    ListeningPort port;
};

TEST(ListeningPort, HearsTheScaleWithTheTimesTheBytesCame) {
    ScaleRun scale(FastScale());
    Listener listener;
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
TEST(ListeningPort, BytesFromBeforeTheOpenAreNotTaken) {
    PtyPeer peer;
    termios cooked{};
    ASSERT_EQ(tcgetattr(peer.SlaveDescriptor(), &cooked), 0);
    cooked.c_iflag |= ICRNL;
    ASSERT_EQ(tcsetattr(peer.SlaveDescriptor(), TCSANOW, &cooked), 0);
    const std::string frame = "\n 1G      1.250kg \r";
    peer.Write(frame);
    Listener listener;
    listener.port.Open(peer.PortPath(), ParseListenLineSettings("9600,n,8,1"));
    peer.Write(frame);
    ASSERT_TRUE(listener.WaitForFrames(1));
    EXPECT_EQ(listener.frames.front(), frame);
}

// The texts are the Send Format dialog's: the listener asks the same diagnosis.
TEST(ListeningPort, AFailedOpenIsDescribedAsForSending) {
    PtyPeer peer;
    QtSerialControl holder;
    holder.SetPortName(peer.PortPath());
    holder.setOpen(true);
    const std::vector<std::string> devices = {"/dev/ttyPelorinMissing", peer.PortPath()};
    for (const std::string& device : devices) {
        SCOPED_TRACE(device);
        Listener listener;
        const std::string listening =
            FailureOf([&] { listener.port.Open(device, ParseListenLineSettings("9600,n,8,1")); });
        EXPECT_FALSE(listener.port.IsOpen());
        QtSerialControl sender;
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

// One lost device is one message, not a flood; the next Listen opens afresh.
TEST(ListeningPort, AScaleThatHangsUpClosesThePortOnceAndItOpensAgain) {
    auto scale = std::make_unique<ScaleRun>(FastScale());
    Listener listener;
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
TEST(ListeningPort, ReportsTheErrorsTheDriverCountedSinceTheLastRead) {
    PtyPeer peer;
    LineErrorCounts counts{7, 3}; // from before the open: not this listener's
    Listener listener([&](int) { return std::optional<LineErrorCounts>(counts); });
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
