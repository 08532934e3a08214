#include "transfer/NetworkPortName.h"
#include "transfer/PortMapping.h"
#include "transfer/SerialControl.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Protocol = NetworkPortName::Protocol;

TEST(NetworkPortName, ReadsTheProtocolTheHostAndThePort) {
    const struct {
        const char* text;
        Protocol protocol;
        const char* host;
        std::uint16_t port;
        const char* address;
    } cases[] = {
        {"rfc2217://192.168.1.50:4001", Protocol::Rfc2217, "192.168.1.50", 4001,
         "192.168.1.50:4001"},
        {"socket://plant-ds_2.local:23", Protocol::Socket, "plant-ds_2.local", 23,
         "plant-ds_2.local:23"},
        {"RFC2217://Scale-7:65535", Protocol::Rfc2217, "Scale-7", 65535, "Scale-7:65535"},
        {"rfc2217://[fe80::1]:4001", Protocol::Rfc2217, "fe80::1", 4001, "[fe80::1]:4001"},
        {"socket://[::ffff:10.0.0.1]:1", Protocol::Socket, "::ffff:10.0.0.1", 1,
         "[::ffff:10.0.0.1]:1"},
        {"socket://0.0.0.0:7", Protocol::Socket, "0.0.0.0", 7, "0.0.0.0:7"},
        {"socket://255.255.255.255:7", Protocol::Socket, "255.255.255.255", 7, "255.255.255.255:7"},
        {"socket://7seg.0x7f:7", Protocol::Socket, "7seg.0x7f", 7, "7seg.0x7f:7"},
        {"socket://[1:2:3:4:5:6:7:8]:7", Protocol::Socket, "1:2:3:4:5:6:7:8", 7,
         "[1:2:3:4:5:6:7:8]:7"},
        {"socket://[::]:7", Protocol::Socket, "::", 7, "[::]:7"},
        {"socket://[fe80::]:7", Protocol::Socket, "fe80::", 7, "[fe80::]:7"},
        {"socket://[1:2:3:4:5:6:1.2.3.4]:7", Protocol::Socket, "1:2:3:4:5:6:1.2.3.4", 7,
         "[1:2:3:4:5:6:1.2.3.4]:7"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(IsNetworkPortName(c.text)) << c.text;
        const NetworkPortName name = ParseNetworkPortName(c.text);
        EXPECT_EQ(name.protocol, c.protocol) << c.text;
        EXPECT_EQ(name.host, c.host) << c.text;
        EXPECT_EQ(name.port, c.port) << c.text;
        EXPECT_EQ(name.Address(), c.address) << c.text;
    }
}

TEST(NetworkPortName, RefusesWhatNamesNoHostOrNoPortAndSaysHowToWriteIt) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"rfc2217://", "a port number must follow the host"},
        {"socket://:4001", "no host is given"},
        {"socket://ds", "a port number must follow the host"},
        {"socket://ds:", "the port number must be a number from 1 to 65535"},
        {"socket://ds:0", "the port number must be a number from 1 to 65535"},
        {"socket://ds:65536", "the port number must be a number from 1 to 65535"},
        {"socket://ds:40x1", "the port number must be a number from 1 to 65535"},
        {"socket://ds:+23", "the port number must be a number from 1 to 65535"},
        {"rfc2217://ds:4001/path", "the port number must be a number from 1 to 65535"},
        {"rfc2217://a b:4001", "the host \"a b\" holds a character"},
        {"rfc2217://fe80::1:4001", "an IPv6 address goes in brackets"},
        {"rfc2217://[fe80::1:4001", "the IPv6 address has no closing bracket"},
        {"rfc2217://[]:4001", "the brackets hold no IPv6 address"},
        {"rfc2217://[fe80::1]4001", "a port number must follow the address"},
        // What the resolver would read as another address than the one typed.
        {"rfc2217://1.2.3:4001", "\"1.2.3\" is no IPv4 address: write four numbers"},
        {"rfc2217://1.2.3.4.5:4001", "\"1.2.3.4.5\" is no IPv4 address"},
        {"rfc2217://256.1.1.1:4001", "\"256.1.1.1\" is no IPv4 address"},
        {"rfc2217://010.0.0.1:4001", "\"010.0.0.1\" is no IPv4 address"},
        {"rfc2217://2130706433:4001", "\"2130706433\" is no IPv4 address"},
        {"rfc2217://0x7f000001:4001", "\"0x7f000001\" is no IPv4 address"},
        {"rfc2217://0x7f.0.0.1:4001", "\"0x7f.0.0.1\" is no IPv4 address"},
        {"rfc2217://a..b:4001", "the host \"a..b\" has an empty part between dots"},
        {"rfc2217://ds.:4001", "the host \"ds.\" has an empty part between dots"},
        {"rfc2217://[1.2.3.4]:4001", "the brackets hold no IPv6 address"},
        {"rfc2217://[1:2:3:4:5:6:7]:4001", "the brackets hold no IPv6 address"},
        {"rfc2217://[1:2:3:4:5:6:7:8:9]:4001", "the brackets hold no IPv6 address"},
        {"rfc2217://[1::2::3]:4001", "the brackets hold no IPv6 address"},
        {"rfc2217://[12345::1]:4001", "the brackets hold no IPv6 address"},
        {"rfc2217://[::ffff:1.2.3]:4001", "the brackets hold no IPv6 address"},
        {"rfc2217://[1.2.3.4::]:4001", "the brackets hold no IPv6 address"},
        {"rfc2217://[:1:2:3:4:5:6:7]:4001", "the brackets hold no IPv6 address"},
    };
    for (const auto& c : cases) {
        try {
            ParseNetworkPortName(c.text);
            ADD_FAILURE() << c.text << " was taken";
        } catch (const SerialError& error) {
            const std::string text = error.Description();
            EXPECT_EQ(
                text.rfind("Cannot use the network port \"" + std::string(c.text) + "\": ", 0), 0u)
                << text;
            EXPECT_NE(text.find(c.reason), std::string::npos) << text;
            EXPECT_NE(text.find("Write rfc2217://HOST:PORT or socket://HOST:PORT"),
                      std::string::npos)
                << text;
        }
    }
}

// A network port's name must not be read as a port number ("rfc2217" has digits after its third
// character), nor may a serial port's name pass for a network port.
TEST(NetworkPortName, ThePortEntryTakesANetworkPortByItsName) {
    for (const char* text : {"rfc2217://ds:2217", "socket://10.0.0.9:4001", "Socket://x:1"}) {
        const PortChoice choice = ChoosePort(text);
        EXPECT_FALSE(choice.byNumber) << text;
        EXPECT_EQ(choice.name, text);
    }
    for (const char* text : {"COM3", "/dev/ttyUSB0", "ttyS1", "rfc2217:/ds:1", "socket:ds:1"})
        EXPECT_FALSE(IsNetworkPortName(text)) << text;
}

} // namespace
