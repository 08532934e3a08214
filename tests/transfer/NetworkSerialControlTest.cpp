// The serial control's suite on a port of a real ser2net, whose serial port is a pseudo-terminal
// the test reads and writes as the display would.
#include "transfer/network/NetworkSerialControl.h"

#include "support/EventLoopWait.h"
#include "support/PtyPeer.h"
#include "support/Ser2netRun.h"
#include "support/SerialControlSuite.h"

#include <chrono>
#include <string>
#include <vector>

namespace {

struct Ser2netLine {
    using Control = NetworkSerialControl;
    std::string PortName() const { return server.Url(0); }
    void Write(const std::string& characters) { peer.Write(characters); }
    std::string ReadAvailable() { return peer.ReadAvailable(); }
    static std::vector<PortNaming> PortNamings(const Ser2netLine& line) {
        const std::string url = line.PortName();
        return {{url, [url](SerialControl& control) { control.SetPortName(url); }}};
    }
    // A server that is not there is found on the event loop, after the open (NetworkConnectTest).
    static std::vector<MissingPort> MissingPorts() { return {}; }
    // What the instrument sends before the server has opened the device is not the server's to
    // pass on.
    static bool Ready(NetworkSerialControl& control) {
        return RunUntil([&] { return !control.IsConnecting(); }, serial_control_suite::kPatienceMs);
    }
    // The socket does not tell of more input while the handler that reads it runs.
    static constexpr bool kTakesInputInAHandler = false;
    static constexpr bool kHasPortNumbers = false;
    static bool Taken(NetworkSerialControl& control, std::size_t characters) {
        return RunUntil([&] { return control.Waiting() >= characters; },
                        serial_control_suite::kPatienceMs) &&
               RunPast(std::chrono::milliseconds(0));
    }

    PtyPeer peer;
    Ser2netRun server{Ser2netRun::Protocol::Rfc2217, {{peer.PortPath(), "19200n81", true}}};
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Ser2net, SerialControlSuite, ::testing::Types<Ser2netLine>);
