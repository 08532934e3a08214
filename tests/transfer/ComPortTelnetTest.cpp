#include "transfer/ComPortTelnet.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Bytes(std::initializer_list<int> bytes) {
    std::string text;
    for (const int b : bytes)
        text += static_cast<char>(b);
    return text;
}

constexpr int kIac = 255, kSb = 250, kSe = 240, kWill = 251, kWont = 252, kDo = 253, kDont = 254;

TEST(ComPortTelnet, AsksForBinaryNoGoAheadsAndTheSerialOption) {
    EXPECT_EQ(ComPortTelnet::Greeting(),
              Bytes({kIac, kWill, 0, kIac, kDo, 0, kIac, kWill, 3, kIac, kDo, 3, kIac, kWill, 44}));
}

TEST(ComPortTelnet, SetsTheFarPortsLineWithOneCommandEach) {
    const auto command = [](int code, std::initializer_list<int> values) {
        std::string text = Bytes({kIac, kSb, 44, code});
        for (const int v : values) {
            text += static_cast<char>(v);
            if (v == kIac)
                text += static_cast<char>(v); // doubled as in data
        }
        return text + Bytes({kIac, kSe});
    };
    const struct {
        const char* settings;
        std::string commands;
    } cases[] = {
        {"19200,n,8,1", command(1, {0, 0, 0x4b, 0x00}) + command(2, {8}) + command(3, {1}) +
                            command(4, {1}) + command(5, {1})},
        {"9600,e,7,2", command(1, {0, 0, 0x25, 0x80}) + command(2, {7}) + command(3, {3}) +
                           command(4, {2}) + command(5, {1})},
        {"255,o,5,1.5", command(1, {0, 0, 0, 0xff}) + command(2, {5}) + command(3, {2}) +
                            command(4, {3}) + command(5, {1})},
        {"921600,m,8,1", command(1, {0, 0x0e, 0x10, 0x00}) + command(2, {8}) + command(3, {4}) +
                             command(4, {1}) + command(5, {1})},
        {"300,s,6,1", command(1, {0, 0, 0x01, 0x2c}) + command(2, {6}) + command(3, {5}) +
                          command(4, {1}) + command(5, {1})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ComPortTelnet::LineCommands(ParseLineSettings(c.settings)), c.commands)
            << c.settings;
}

TEST(ComPortTelnet, DoublesEveryByte255InData) {
    EXPECT_EQ(ComPortTelnet::EscapeData(Bytes({'a', 255, 'b', 255, 255})),
              Bytes({'a', 255, 255, 'b', 255, 255, 255, 255}));
    EXPECT_EQ(ComPortTelnet::EscapeData("&+&902135\r"), "&+&902135\r");
}

// What ser2net 4.3 sends on a new connection, then its reports, then the display's answer.
const std::string kServerStart =
    Bytes({kIac, kWill, 3,    kIac,  kDo, 3,    kIac, kWill, 1,    kIac, kDont, 1,   kIac,
           kDo,  0,     kIac, kWill, 0,   kIac, kDo,  44,    kIac, kSb,  44,    107, 0,
           kIac, kSe,   kIac, kSb,   44,  101,  0,    0,     0x4b, 0,    kIac,  kSe}) +
    "Ready";

TEST(ComPortTelnet, ReadsAServersNegotiationAndReportsApartFromTheData) {
    const struct {
        const char* what;
        std::string bytes;
        std::string data;
        std::string replies;
        ComPortTelnet::Option option;
        std::optional<std::uint32_t> baud;
    } cases[] = {
        {"ser2net's start", kServerStart, "Ready", Bytes({kIac, kDont, 1}),
         ComPortTelnet::Option::Accepted, 19200},
        {"a refused serial option", Bytes({kIac, kDont, 44}) + "x", "x", "",
         ComPortTelnet::Option::Refused, std::nullopt},
        {"an option asked of the client", Bytes({kIac, kDo, 24, 'a', kIac, kWill, 44}), "a",
         Bytes({kIac, kWont, 24, kIac, kDont, 44}), ComPortTelnet::Option::Waiting, std::nullopt},
        {"a 255 in data, a no-operation", Bytes({'~', kIac, kIac, kIac, 241, '~'}),
         Bytes({'~', 255, '~'}), "", ComPortTelnet::Option::Waiting, std::nullopt},
        {"a report holding a 255", Bytes({kIac, kSb, 44, 101, 0, 0, kIac, kIac, 0, kIac, kSe, 'D'}),
         "D", "", ComPortTelnet::Option::Waiting, 0xff00},
        {"the client's own options acknowledged",
         Bytes({kIac, kWill, 0, kIac, kDo, 0, kIac, kWont, 3, 'z'}), "z", "",
         ComPortTelnet::Option::Waiting, std::nullopt},
    };
    for (const auto& c : cases) {
        // Whole, and one byte at a time: a read may end anywhere.
        for (const bool byteByByte : {false, true}) {
            ComPortTelnet telnet;
            std::string data, replies;
            if (byteByByte) {
                for (const char b : c.bytes)
                    data += telnet.Receive(std::string(1, b), replies);
            } else {
                data = telnet.Receive(c.bytes, replies);
            }
            EXPECT_EQ(data, c.data) << c.what;
            EXPECT_EQ(replies, c.replies) << c.what;
            EXPECT_EQ(telnet.SerialOption(), c.option) << c.what;
            EXPECT_EQ(telnet.ReportedBaudRate(), c.baud) << c.what;
        }
    }
}

} // namespace
