// The listening port of a serial device server against a real ser2net, whose serial port is a
// pseudo-terminal the test writes to as the instrument would.
#include "transfer/network/NetworkListeningPort.h"

#include "support/ListeningPortSuite.h"
#include "support/PtyPeer.h"
#include "support/Ser2netRun.h"

#include <cstdint>
#include <memory>
#include <string>

namespace {

struct Ser2netListening {
    static std::unique_ptr<ListeningLine> Make(ListeningHandlers handlers) {
        return std::make_unique<NetworkListeningPort>(std::move(handlers));
    }
    std::string PortName() const { return server.Url(0); }
    void Write(const std::string& characters) { peer.Write(characters); }
    static std::uint16_t Closed() {
        static const std::uint16_t closed = FreeLocalPorts(1).front();
        return closed;
    }
    static std::string Unopenable() { return "rfc2217://127.0.0.1:" + std::to_string(Closed()); }
    static std::string UnopenableText() {
        return "Cannot connect to 127.0.0.1:" + std::to_string(Closed()) + ": Connection refused.";
    }

    PtyPeer peer;
    Ser2netRun server{Ser2netRun::Protocol::Rfc2217, {{peer.PortPath(), "9600n81", true}}};
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Ser2net, ListeningPortSuite, ::testing::Types<Ser2netListening>);
