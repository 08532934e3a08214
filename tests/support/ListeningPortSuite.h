#pragma once

#include "transfer/ListenLineSettings.h"
#include "transfer/SerialControl.h"
#include "transfer/serial/ListeningHandlers.h"
#include "transfer/serial/ListeningLine.h"

#include "support/EventLoopWait.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

// What every listening port must do, written once and run by each kind's test against its own
// port: INSTANTIATE_TYPED_TEST_SUITE_P(<Kind>, ListeningPortSuite, Types<Line>). A Line is the
// far end of the port's line (the instrument's side), with
//   static std::unique_ptr<ListeningLine> Make(ListeningHandlers);  the port under test
//   std::string PortName() const;      the port entry the port opens the line by
//   void Write(const std::string&);    sends characters to the port
//   static std::string Unopenable();   a port entry of this kind that names no port
//   static std::string UnopenableText();  what the failure for it says
// The suite defines tests, so a test program includes this header in one source file only.

namespace listening_port_suite {

constexpr int kPatienceMs = 20000; // how long a test waits for what must come (a connection too)

inline bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

} // namespace listening_port_suite

template <class Line> class ListeningPortSuite : public ::testing::Test {
protected:
    ListeningHandlers Handlers() {
        ListeningHandlers handlers;
        handlers.received = [this](std::string_view bytes, ListeningHandlers::Time at) {
            heard += bytes;
            arrivals.push_back(at);
        };
        handlers.lost = [this](const CoreText& message) { losses.push_back(message.English()); };
        handlers.connected = [this] { ++connections; };
        return handlers;
    }
    // Opens the port on the line and waits until it can hear.
    void OpenPort() {
        port->Open(line.PortName(), ParseListenLineSettings("9600,n,8,1"));
        ASSERT_TRUE(RunUntil([&] { return port->IsOpen() && !port->IsConnecting(); },
                             listening_port_suite::kPatienceMs));
    }
    bool Hears(std::size_t characters) {
        return RunUntil([&] { return heard.size() >= characters; },
                        listening_port_suite::kPatienceMs);
    }

    Line line;
    std::string heard;
    std::vector<ListeningHandlers::Time> arrivals;
    std::vector<std::string> losses;
    int connections = 0;
    std::unique_ptr<ListeningLine> port = Line::Make(Handlers());
};

TYPED_TEST_SUITE_P(ListeningPortSuite);

// Every character once, in order, with the times they came: pieces of many sizes, some written
// while the port has been quiet, some right behind the one before.
TYPED_TEST_P(ListeningPortSuite, HearsEveryCharacterOnceInOrderWithItsTimes) {
    const auto before = std::chrono::steady_clock::now();
    this->OpenPort();
    EXPECT_EQ(this->port->Device(), this->line.PortName());
    std::string sent;
    const std::size_t sizes[] = {1, 2, 700, 3, 1, 64, 999, 1};
    for (std::size_t i = 0; i < std::size(sizes); ++i) {
        std::string piece;
        for (std::size_t k = 0; k < sizes[i]; ++k)
            piece += static_cast<char>(1 + (sent.size() + k) * 7 % 250);
        this->line.Write(piece);
        sent += piece;
        if (i % 2 == 0)
            continue; // the next piece follows at once
        ASSERT_TRUE(this->Hears(sent.size())) << "after piece " << i;
        ASSERT_EQ(this->heard, sent) << "after piece " << i;
    }
    EXPECT_GE(this->arrivals.front(), before);
    EXPECT_LE(this->arrivals.back(), std::chrono::steady_clock::now());
    for (std::size_t i = 1; i < this->arrivals.size(); ++i)
        EXPECT_LE(this->arrivals[i - 1], this->arrivals[i]);
    EXPECT_TRUE(this->losses.empty());
}

// Closed, the port is closed, says nothing, and opens again to hear what comes next.
TYPED_TEST_P(ListeningPortSuite, ClosedItOpensAgain) {
    this->OpenPort();
    this->port->Close();
    EXPECT_FALSE(this->port->IsOpen());
    EXPECT_FALSE(this->port->IsConnecting());
    this->OpenPort();
    this->line.Write("next\r");
    ASSERT_TRUE(RunUntil([&] { return listening_port_suite::Contains(this->heard, "next\r"); },
                         listening_port_suite::kPatienceMs))
        << this->heard;
    EXPECT_TRUE(this->losses.empty());
}

// A port that cannot be opened says why, at once or later as a loss, and is not open; an open
// port refuses a second open.
TYPED_TEST_P(ListeningPortSuite, FailuresCarryADescription) {
    std::string failure;
    try {
        this->port->Open(TypeParam::Unopenable(), ParseListenLineSettings("9600,n,8,1"));
        EXPECT_TRUE(
            RunUntil([&] { return !this->losses.empty(); }, listening_port_suite::kPatienceMs));
        failure = this->losses.empty() ? std::string() : this->losses.front();
    } catch (const SerialError& e) {
        failure = e.Description();
    }
    EXPECT_TRUE(listening_port_suite::Contains(failure, TypeParam::UnopenableText())) << failure;
    EXPECT_FALSE(this->port->IsOpen());
    EXPECT_EQ(this->connections, 0);

    this->OpenPort();
    std::string twice;
    try {
        this->port->Open(this->line.PortName(), ParseListenLineSettings("9600,n,8,1"));
    } catch (const SerialError& e) {
        twice = e.Description();
    }
    EXPECT_TRUE(listening_port_suite::Contains(twice, "is already open")) << twice;
    EXPECT_TRUE(this->port->IsOpen());
}

REGISTER_TYPED_TEST_SUITE_P(ListeningPortSuite, HearsEveryCharacterOnceInOrderWithItsTimes,
                            ClosedItOpensAgain, FailuresCarryADescription);
