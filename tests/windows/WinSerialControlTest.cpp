// The Win32 serial control on a COM port whose far end is another COM port of the same
// pseudo-terminal pair (ComPeer): the behaviours the control on Linux shows on a pty.
#include "transfer/serial/windows/WinSerialControl.h"
#include "transfer/PortMapping.h"
#include "transfer/serial/AvailablePorts.h"

#include "ComPeer.h"
#include "support/EventLoopWait.h"
#include "support/SerialControlSuite.h"
#include "support/SerialFailure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

constexpr int kPatienceMs = serial_control_suite::kPatienceMs;
using serial_control_suite::Contains;

const std::string kPort = PELORIN_TEST_PORT;
const std::string kPeerPort = PELORIN_TEST_PEER;

} // namespace

// The Win32 control on kPort, its far end kPeerPort; each test starts on a quiet line.
struct ComLine : ComPeer {
    using Control = WinSerialControl;
    ComLine() : ComPeer(kPeerPort) { DrainPort(kPort); }
    std::string PortName() const { return kPort; }
    static std::vector<PortNaming> PortNamings(const ComLine&) {
        const std::int16_t number = ChoosePort(kPort).number;
        return {{"by name", [](SerialControl& control) { control.SetPortName(kPort); }},
                {"by number", [number](SerialControl& control) { control.setPortNumber(number); }}};
    }
    static std::vector<MissingPort> MissingPorts() {
        std::vector<MissingPort> missing;
        for (const std::string name : {"COM250", "COMPELORIN"})
            missing.push_back({name, {"Cannot open " + name + ": ", "There is no such port"}});
        return missing;
    }
    static bool Ready(WinSerialControl&) { return true; }
    static constexpr bool kTakesInputInAHandler = true;
    static constexpr bool kHasPortNumbers = true;
    // What the reader thread brought reaches the control through the loop.
    static bool Taken(WinSerialControl& control, std::size_t characters) {
        return RunUntil([&] { return control.Waiting() >= characters; }, kPatienceMs) &&
               RunPast(std::chrono::milliseconds(0));
    }
};

INSTANTIATE_TYPED_TEST_SUITE_P(WinSerialControl, SerialControlSuite, ::testing::Types<ComLine>);

namespace {

// What only the Win32 control shows.
class WinSerialControlTest : public SerialControlSuite<ComLine> {};

// A device that opens but has no line settings is no serial port.
TEST_F(WinSerialControlTest, ADeviceWithoutLineSettingsIsNoSerialPort) {
    control.SetPortName("NUL");
    const std::string notAPort = FailureOf([&] { control.setOpen(true); });
    EXPECT_TRUE(Contains(notAPort, "NUL is not a serial port")) << notAPort;
    EXPECT_FALSE(control.isOpen());
}

TEST_F(WinSerialControlTest, ClosingAndDestroyingReleaseThePortAndItsWrites) {
    {
        WinSerialControl first;
        first.SetPortName(kPort);
        first.setOpen(true);
        // Writes still under way when the port closes end with it.
        first.writeText(std::string(4096, 'x'));
    }
    OpenControl();
    control.writeText("after");
    std::string got;
    EXPECT_TRUE(RunUntil(
        [&] {
            got += line.ReadAvailable();
            return got.size() >= 5 && got.substr(got.size() - 5) == "after";
        },
        kPatienceMs));
}

TEST(WinAvailablePorts, EachPortHasACOMNameAndItsDevice) {
    const std::vector<AvailablePort> ports = AvailablePorts();
    for (const AvailablePort& port : ports) {
        SCOPED_TRACE(port.name);
        EXPECT_TRUE(ChoosePort(port.name).byNumber);
        EXPECT_EQ(port.devicePath, port.name);
    }
    // Numbered as a technician counts them.
    EXPECT_TRUE(std::is_sorted(ports.begin(), ports.end(), [](const auto& a, const auto& b) {
        return ChoosePort(a.name).number < ChoosePort(b.name).number;
    }));
}

} // namespace
