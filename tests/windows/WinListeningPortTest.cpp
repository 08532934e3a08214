// The Win32 listening port on a COM port whose far end is another COM port of the same
// pseudo-terminal pair (ComPeer).
#include "transfer/ListenLineSettings.h"
#include "transfer/serial/ListeningPort.h"

#include "ComPeer.h"
#include "support/EventLoopWait.h"
#include "support/ListeningPortSuite.h"
#include "support/SerialFailure.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPatienceMs = 5000;

const std::string kPort = PELORIN_TEST_PORT;
const std::string kPeerPort = PELORIN_TEST_PEER;

// The Win32 listening port on the COM port whose far end is the peer's, on a quiet line.
struct ComListening {
    ComListening() { DrainPort(kPort); }
    static std::unique_ptr<ListeningLine> Make(ListeningHandlers handlers) {
        return std::make_unique<ListeningPort>(std::move(handlers));
    }
    std::string PortName() const { return kPort; }
    void Write(const std::string& characters) { peer.Write(characters); }
    static std::string Unopenable() { return "COM250"; }
    static std::string UnopenableText() { return "Cannot open COM250: "; }

    ComPeer peer{kPeerPort};
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Win32, ListeningPortSuite, ::testing::Types<ComListening>);

namespace {

class WinListeningPortTest : public ::testing::Test {
protected:
    WinListeningPortTest() { DrainPort(kPort); }

    ListeningHandlers Handlers() {
        ListeningHandlers handlers;
        handlers.received = [this](std::string_view bytes, ListeningHandlers::Time at) {
            heard += bytes;
            arrivals.push_back(at);
        };
        handlers.lost = [this](const CoreText& message) { losses.push_back(message.English()); };
        return handlers;
    }

    ComPeer peer{kPeerPort};
    std::string heard;
    std::vector<ListeningHandlers::Time> arrivals;
    std::vector<std::string> losses;
    ListeningPort port{Handlers()};
};

TEST_F(WinListeningPortTest, HearsOnlyWhatCameAfterTheOpenWithItsTimes) {
    peer.Write("stale frame\r");
    ASSERT_TRUE(RunUntil([] { return WaitingOn(kPort) >= 12; }, kPatienceMs));
    const auto before = Clock::now();
    port.Open(kPort, ParseListenLineSettings("9600,n,8,1"));
    EXPECT_EQ(port.Device(), kPort);
    ASSERT_TRUE(port.IsOpen());
    peer.Write("ST,GS,+  12.50kg \r");
    ASSERT_TRUE(RunUntil([&] { return heard.size() >= 18; }, kPatienceMs)) << heard;
    EXPECT_EQ(heard, "ST,GS,+  12.50kg \r");
    EXPECT_GE(arrivals.front(), before);
    EXPECT_LE(arrivals.back(), Clock::now());
    EXPECT_TRUE(losses.empty());
}

TEST_F(WinListeningPortTest, NothingIsHeardAfterTheClose) {
    port.Open(kPort, ParseListenLineSettings("9600,n,8,1"));
    port.Close();
    EXPECT_FALSE(port.IsOpen());
    peer.Write("late\r");
    // It waits on the port, unread; whatever the closed port had posted has come.
    ASSERT_TRUE(RunUntil([] { return WaitingOn(kPort) >= 5; }, kPatienceMs));
    ASSERT_TRUE(RunPast(std::chrono::milliseconds(0)));
    EXPECT_EQ(heard, "");
    port.Open(kPort, ParseListenLineSettings("9600,n,8,1")); // and it opens again
    EXPECT_TRUE(port.IsOpen());
}

// Gathered as the Frame Check dialog listens: each character once and in order.
TEST_F(WinListeningPortTest, GatheredCharactersComeOnceInOrder) {
    ListeningPort gathering{Handlers(), nullptr, std::chrono::milliseconds(40)};
    gathering.Open(kPort, ParseListenLineSettings("9600,n,8,1"));
    std::string sent;
    const std::string pieces[] = {"a", "bc", std::string(300, 'd'), "e", "fgh"};
    for (const std::string& piece : pieces) {
        peer.Write(piece);
        sent += piece;
        ASSERT_TRUE(RunUntil([&] { return heard.size() >= sent.size(); }, kPatienceMs)) << heard;
        ASSERT_EQ(heard, sent);
    }
    EXPECT_TRUE(losses.empty());
}

TEST_F(WinListeningPortTest, OpenFailuresCarryADescription) {
    const std::string missing = FailureOf([&] { port.Open("COM250", {}); });
    EXPECT_NE(missing.find("Cannot open COM250: "), std::string::npos) << missing;
    EXPECT_NE(missing.find("There is no such port"), std::string::npos) << missing;
    EXPECT_NE(FailureOf([&] { port.Open("", {}); }).find("No port name"), std::string::npos);
    port.Open(kPort, {});
    EXPECT_NE(FailureOf([&] { port.Open(kPort, {}); }).find("already open"), std::string::npos);
}

} // namespace
