#include "transfer/ComPortTelnet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    } cases[] = {
        {"ser2net's start", kServerStart, "Ready", Bytes({kIac, kDont, 1}),
         ComPortTelnet::Option::Accepted},
        {"a refused serial option", Bytes({kIac, kDont, 44}) + "x", "x", "",
         ComPortTelnet::Option::Refused},
        {"an option asked of the client", Bytes({kIac, kDo, 24, 'a', kIac, kWill, 44}), "a",
         Bytes({kIac, kWont, 24, kIac, kDont, 44}), ComPortTelnet::Option::Waiting},
        {"a 255 in data, a no-operation", Bytes({'~', kIac, kIac, kIac, 241, '~'}),
         Bytes({'~', 255, '~'}), "", ComPortTelnet::Option::Waiting},
        {"the client's own options acknowledged",
         Bytes({kIac, kWill, 0, kIac, kDo, 0, kIac, kWont, 3, 'z'}), "z", "",
         ComPortTelnet::Option::Waiting},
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
            EXPECT_FALSE(telnet.Failure()) << c.what;
        }
    }
}

// The server's answer to one command that set the line: the command plus 100 and the value.
std::string Report(int command, std::initializer_list<int> value) {
    return Bytes({kIac, kSb, 44, 100 + command}) + Bytes(value) + Bytes({kIac, kSe});
}
const std::string kDoComPort = Bytes({kIac, kDo, 44});
const std::string kBaud19200 = Report(1, {0, 0, 0x4b, 0});
const std::string kEightBits = Report(2, {8});
const std::string kNoParity = Report(3, {1});
const std::string kOneStopBit = Report(4, {1});

// The line is up once the option is taken and each of the four settings is confirmed as asked,
// in whatever order the answers come; the flow control's answer is not needed.
TEST(ComPortTelnet, TheLineIsUpOnceEverySettingIsConfirmedAsAsked) {
    const std::vector<std::string> answers = {kDoComPort, kBaud19200, kEightBits, kNoParity,
                                              kOneStopBit};
    for (std::size_t missing = 0; missing <= answers.size(); ++missing) {
        for (const bool reversed : {false, true}) {
            ComPortTelnet telnet;
            telnet.AskLine(ParseLineSettings("19200,n,8,1"));
            std::string replies;
            for (std::size_t i = 0; i < answers.size(); ++i) {
                const std::size_t k = reversed ? answers.size() - 1 - i : i;
                if (k != missing)
                    for (const char b : answers[k]) // a read may end anywhere
                        telnet.Receive(std::string(1, b), replies);
            }
            EXPECT_EQ(telnet.LineConfirmed(), missing == answers.size())
                << "answer " << missing << " missing";
            EXPECT_FALSE(telnet.Failure());
        }
    }
    ComPortTelnet high; // a value holding a 255, doubled by the server
    high.AskLine(ParseLineSettings("65280,e,7,2"));
    std::string replies;
    high.Receive(kDoComPort + Bytes({kIac, kSb, 44, 101, 0, 0, kIac, kIac, 0, kIac, kSe}) +
                     Report(2, {7}) + Report(3, {3}) + Report(4, {2}),
                 replies);
    EXPECT_TRUE(high.LineConfirmed());
}

// Any setting confirmed otherwise than asked fails the connection, naming both values.
TEST(ComPortTelnet, ASettingConfirmedOtherwiseFailsNamingBoth) {
    const std::string tail = ": it keeps its port at other settings than those asked. Set them on "
                             "the device server and write socket:// in place of rfc2217://.";
    const struct {
        std::string report;
        std::string failure;
    } cases[] = {
        {Report(1, {0, 0, 0x25, 0x80}), "the device server set 9600 baud, not 19200"},
        {Report(2, {7}), "the device server set 7 data bits, not 8"},
        {Report(3, {3}), "the device server set the parity to even, not none"},
        {Report(3, {9}), "the device server set the parity to 9, not none"},
        {Report(4, {3}), "the device server set 1.5 stop bits, not 1"},
    };
    for (const auto& c : cases) {
        ComPortTelnet telnet;
        telnet.AskLine(ParseLineSettings("19200,n,8,1"));
        std::string replies;
        const std::string data = telnet.Receive(kDoComPort + kBaud19200 + kEightBits + kNoParity +
                                                    kOneStopBit + c.report + "Ready",
                                                replies);
        ASSERT_TRUE(telnet.Failure()) << c.failure;
        EXPECT_EQ(telnet.Failure()->English(), c.failure + tail);
        EXPECT_EQ(data, "") << "nothing is read after the failure";
    }
}

// What the server sends is kept within bounds: a subnegotiation no longer than any answer, data
// before the line is up, refusals; one byte past a bound fails the connection, and nothing after
// it is read.
TEST(ComPortTelnet, WhatTheServerSendsStaysWithinBounds) {
    const std::size_t longest = ComPortTelnet::kLongestSuboption;
    const std::size_t mostData = ComPortTelnet::kMostDataBeforeLine;
    const std::size_t mostRefusals = ComPortTelnet::kMostRefusals;
    const auto suboption = [](std::size_t length) {
        return Bytes({kIac, kSb}) + std::string(length, 'x') + Bytes({kIac, kSe});
    };
    std::string asks;
    for (std::size_t i = 0; i <= mostRefusals; ++i)
        asks += Bytes({kIac, kDo, 99});
    const struct {
        const char* what;
        std::string bytes;
        bool fails;
        std::string failure;
    } cases[] = {
        {"the longest subnegotiation", suboption(longest), false, ""},
        {"one byte longer", suboption(longest + 1) + "z", true,
         "the device server sent a subnegotiation of more than 64 bytes, which no answer of the "
         "serial option is."},
        {"an open subnegotiation without end", Bytes({kIac, kSb}) + std::string(1 << 20, 'x'), true,
         "the device server sent a subnegotiation of more than 64 bytes, which no answer of the "
         "serial option is."},
        {"the most data before the line", std::string(mostData, 'd'), false, ""},
        {"one byte more", std::string(mostData + 1, 'd') + "z", true,
         "the device server sent more than 4096 bytes before it confirmed the line settings."},
        {"the most refusals", asks.substr(3), false, ""},
        {"one more", asks + "z", true,
         "the device server asked for options more than 256 times after they were refused."},
    };
    for (const auto& c : cases) {
        ComPortTelnet telnet;
        telnet.AskLine(ParseLineSettings("19200,n,8,1"));
        std::string replies;
        const std::string data = telnet.Receive(c.bytes, replies);
        ASSERT_EQ(telnet.Failure().has_value(), c.fails) << c.what;
        if (c.fails) {
            EXPECT_EQ(telnet.Failure()->English(), c.failure) << c.what;
            EXPECT_LE(data.size(), mostData) << c.what;
            EXPECT_EQ(data.find('z'), std::string::npos) << c.what;
        }
        EXPECT_LE(replies.size(), 3 * mostRefusals) << c.what;
    }
    // Once the line is up, the owner takes the data as it comes: no bound of the link's own.
    ComPortTelnet up;
    up.AskLine(ParseLineSettings("19200,n,8,1"));
    std::string replies;
    up.Receive(kDoComPort + kBaud19200 + kEightBits + kNoParity + kOneStopBit, replies);
    EXPECT_EQ(up.Receive(std::string(1 << 20, 'd'), replies).size(), std::size_t{1} << 20);
    EXPECT_FALSE(up.Failure());
}

} // namespace
