// Opening a port of a serial device server: the open returns at once, the connection is made on
// the event loop, writes wait for the far line, and a connection that cannot be made comes later
// as the lost event, with its reason. The server is the test's own, told what to say.
#include "support/EventLoopWait.h"
#include "support/ScriptedServer.h"
#include "support/Ser2netRun.h"

#include "transfer/ComPortTelnet.h"
#include "transfer/LineSettings.h"
#include "transfer/ports/PortControl.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

constexpr int kPatienceMs = 20000; // past the 5 s the connection may take

std::string Address(std::uint16_t port) {
    return "127.0.0.1:" + std::to_string(port);
}

// The server's answer to the greeting: the serial option taken, the far port set as asked.
const std::string kDoComPort = "\xff\xfd\x2c";
std::string Report(const char* command, std::size_t length) {
    return "\xff\xfa\x2c" + std::string(command, length) + "\xff\xf0";
}
const std::string kBaud19200 = Report("\x65\x00\x00\x4b\x00", 5);
const std::string kBaud9600 = Report("\x65\x00\x00\x25\x80", 5);
const std::string kRestOfTheLine = Report("\x66\x08", 2) + Report("\x67\x01", 2) +
                                   Report("\x68\x01", 2); // 8 data bits, no parity, 1 stop bit
std::string Confirmation() {
    return kDoComPort + kBaud19200 + kRestOfTheLine;
}

// A control opened on a network port, with what its handlers heard.
struct OpenedPort {
    PortControl control;
    std::optional<std::string> lost;
    int sendEvents = 0;

    explicit OpenedPort(const std::string& name) {
        control.SetLostHandler([this](const CoreText& reason) { lost = reason.English(); });
        control.SetEventHandler([this] {
            if (control.eventCode() == SerialControl::kSendEvent)
                ++sendEvents;
        });
        control.SetPortName(name);
        control.setLineSettings("19200,n,8,1");
        control.setOpen(true);
    }
};

// Each way a connection fails gives today's message, later, as the lost event; until then the
// port is open and connecting, and takes writes.
TEST(NetworkConnect, AConnectionThatCannotBeMadeComesLaterAsTheLostEventWithItsReason) {
    const std::uint16_t closed = FreeLocalPorts(1).front();
    ScriptedServer silent;
    ScriptedServer hangsUp;
    ScriptedServer refusesTheOption;
    ScriptedServer otherBaud;
    const struct Case {
        std::string name;
        ScriptedServer* server; // answers once the client's greeting is in
        std::function<void(ScriptedServer&)> answer;
        std::string reason;
    } cases[] = {
        {"rfc2217://" + Address(closed),
         nullptr,
         {},
         "Cannot connect to " + Address(closed) +
             ": Connection refused. Is the device server on, and the port number right?"},
        {"socket://" + Address(closed),
         nullptr,
         {},
         "Cannot connect to " + Address(closed) +
             ": Connection refused. Is the device server on, and the port number right?"},
        {"rfc2217://" + Address(hangsUp.Port()), &hangsUp, [](ScriptedServer& s) { s.Hang(); },
         "Cannot connect to " + Address(hangsUp.Port()) +
             ": the device server closed the connection before it took the line settings."},
        {"rfc2217://" + Address(refusesTheOption.Port()), &refusesTheOption,
         [](ScriptedServer& s) { s.Send("\xff\xfe\x2c"); }, // DONT COM-PORT-OPTION
         "Cannot connect to " + Address(refusesTheOption.Port()) +
             ": the device server does not take RFC 2217 serial settings on this port. If it "
             "keeps the line settings itself, write socket://" +
             Address(refusesTheOption.Port()) + "."},
        {"rfc2217://" + Address(otherBaud.Port()), &otherBaud,
         [](ScriptedServer& s) { s.Send(kDoComPort + kBaud9600 + kRestOfTheLine); },
         "Cannot connect to " + Address(otherBaud.Port()) +
             ": the device server set 9600 baud, not 19200: it keeps its port at other settings "
             "than those asked. Set them on the device server and write socket:// in place of "
             "rfc2217://."},
        {"rfc2217://" + Address(silent.Port()),
         &silent,
         {},
         "Cannot connect to " + Address(silent.Port()) +
             ": the device server did not confirm the line settings within 5 s. Is it a port "
             "with RFC 2217 (Telnet) on? For a raw TCP port write socket://" +
             Address(silent.Port()) + "."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenedPort port(c.name);
        // Nothing has been waited for: the loop has not run since the open.
        EXPECT_TRUE(port.control.isOpen());
        EXPECT_TRUE(port.control.IsConnecting());
        EXPECT_NO_THROW(port.control.writeText("WAKE"));
        if (c.server) {
            ASSERT_TRUE(RunUntil([&] { return !c.server->Received().empty(); }, kPatienceMs));
            if (c.answer)
                c.answer(*c.server);
        }
        ASSERT_TRUE(RunUntil([&] { return port.lost.has_value(); }, kPatienceMs));
        EXPECT_EQ(*port.lost, c.reason);
        EXPECT_FALSE(port.control.isOpen());
        EXPECT_FALSE(port.control.IsConnecting());
        EXPECT_EQ(port.sendEvents, 0);
        try {
            port.control.writeText("x");
            ADD_FAILURE() << "a closed port took a write";
        } catch (const SerialError& error) {
            EXPECT_NE(error.Description().find(c.reason), std::string::npos) << error.Description();
        }
        if (c.server) {
            EXPECT_TRUE(c.server->Received().find("WAKE") == std::string::npos);
        }
    }
}

// The far port hears nothing before its line is set: what was written while connecting goes out
// whole and in order once the server has confirmed the settings, and the send events follow it.
TEST(NetworkConnect, WritesWaitForTheConfirmedLineAndGoOutInOrder) {
    ScriptedServer server;
    OpenedPort port("rfc2217://" + Address(server.Port()));
    port.control.setSendThreshold(4);
    port.control.writeText("WAKE");
    port.control.writeText("AB\xff");

    const std::string opening =
        ComPortTelnet::Greeting() + ComPortTelnet::LineCommands(ParseLineSettings("19200,n,8,1"));
    ASSERT_TRUE(RunUntil([&] { return server.Received().size() >= opening.size(); }, kPatienceMs));
    // An option the client does not take is refused at once; the refusal comes after anything
    // the client wrote before it.
    const std::string refusal = "\xff\xfc\x63"; // WONT 99
    ASSERT_TRUE(server.Send("\xff\xfd\x63"));   // DO 99
    ASSERT_TRUE(
        RunUntil([&] { return server.Received().size() >= opening.size() + 3; }, kPatienceMs));
    EXPECT_EQ(server.Received(), opening + refusal);
    EXPECT_TRUE(port.control.IsConnecting());
    EXPECT_EQ(port.sendEvents, 0);

    // The option taken and the baud rate confirmed, the rest of the line not yet: still waiting.
    ASSERT_TRUE(server.Send(kDoComPort + kBaud19200));
    const std::string noOperation = "\xff\xf1";
    ASSERT_TRUE(server.Send(noOperation + "\xff\xfd\x63"));
    ASSERT_TRUE(
        RunUntil([&] { return server.Received().size() >= opening.size() + 6; }, kPatienceMs));
    EXPECT_EQ(server.Received(), opening + refusal + refusal);
    EXPECT_TRUE(port.control.IsConnecting());

    port.control.writeText("C");
    ASSERT_TRUE(server.Send(kRestOfTheLine));
    const std::string data = "WAKEAB\xff\xff"
                             "C"; // 255 doubled inside Telnet
    ASSERT_TRUE(RunUntil(
        [&] {
            return server.Received().size() >= opening.size() + 2 * refusal.size() + data.size();
        },
        kPatienceMs));
    EXPECT_EQ(server.Received(), opening + refusal + refusal + data);
    EXPECT_FALSE(port.control.IsConnecting());
    EXPECT_TRUE(port.control.isOpen());
    EXPECT_TRUE(RunUntil([&] { return port.sendEvents > 0; }, kPatienceMs));
    EXPECT_FALSE(port.lost.has_value());
}

// A server that floods the connection, before the line is up or after, fails it with the bound
// it went past; the program's memory stays within that bound.
TEST(NetworkConnect, AFloodingServerFailsTheConnectionWithTheBoundItPassed) {
    const std::string subnegotiation = "the device server sent a subnegotiation of more than 64 "
                                       "bytes, which no answer of the serial option is";
    const std::string openSubnegotiation = "\xff\xfa";
    std::string asks;
    for (int i = 0; i < 1000; ++i)
        asks += "\xff\xfd\x63"; // DO 99, refused each time
    const struct {
        const char* what;
        std::string first;
        std::string flood;
        std::string lost; // after "Cannot connect to ADDRESS: " or in "was lost (...)"
        bool lineUp;
    } cases[] = {
        {"an open subnegotiation", openSubnegotiation, std::string(65536, 'x'),
         subnegotiation + ".", false},
        {"data before the line", "", std::string(65536, 'g'),
         "the device server sent more than 4096 bytes before it confirmed the line settings.",
         false},
        {"option requests", "", asks,
         "the device server asked for options more than 256 times after they were refused.", false},
        {"an open subnegotiation once the line is up", Confirmation() + openSubnegotiation,
         std::string(65536, 'x'), subnegotiation, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedServer server;
        OpenedPort port("rfc2217://" + Address(server.Port()));
        ASSERT_TRUE(RunUntil([&] { return !server.Received().empty(); }, kPatienceMs));
        ASSERT_TRUE(server.Send(c.first));
        if (c.lineUp) {
            ASSERT_TRUE(RunUntil([&] { return !port.control.IsConnecting(); }, kPatienceMs));
        }
        // As fast as the connection takes it, until the client gives up.
        ASSERT_TRUE(RunUntil(
            [&] {
                server.Send(c.flood);
                return port.lost.has_value();
            },
            kPatienceMs));
        const std::string address = Address(server.Port());
        EXPECT_EQ(*port.lost, c.lineUp ? "The connection to " + address + " was lost (" + c.lost +
                                             "). Check the device server and its network, then "
                                             "try again."
                                       : "Cannot connect to " + address + ": " + c.lost);
        EXPECT_FALSE(port.control.isOpen());
    }
}

// Closing while connecting ends the attempt: the server sees the connection go, and no failure
// is reported for a port the owner closed.
TEST(NetworkConnect, ClosingWhileConnectingEndsTheConnection) {
    ScriptedServer server;
    OpenedPort port("rfc2217://" + Address(server.Port()));
    ASSERT_TRUE(RunUntil([&] { return server.ClientConnected(); }, kPatienceMs));
    port.control.setOpen(false);
    EXPECT_FALSE(port.control.isOpen());
    EXPECT_TRUE(RunUntil([&] { return !server.ClientConnected(); }, kPatienceMs));
    EXPECT_TRUE(RunPast(std::chrono::milliseconds(5000), kPatienceMs));
    EXPECT_FALSE(port.lost.has_value());
}

} // namespace
